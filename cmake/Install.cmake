# The build folder beside the executable looks like the installed game: content/ (a link to the
# source's) and generated/ (sounds, sprites, textures), so the game finds its content relative to itself.
# `cmake --install build --prefix P` gives P/bin/tromble, the content merged with the generated
# files in P/share/tromble, a desktop entry and its icon.
if(NOT CMAKE_BINARY_DIR STREQUAL CMAKE_SOURCE_DIR)
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/content SYMBOLIC)
endif()

set(app_icon_sheet ${CMAKE_SOURCE_DIR}/app/tromble/desktop/AppIcon.json)
set(app_icon ${CMAKE_BINARY_DIR}/icons/tromble.png)
add_custom_command(OUTPUT ${app_icon}
  COMMAND spritegen ${app_icon_sheet} ${app_icon}
  DEPENDS spritegen ${app_icon_sheet}
  COMMENT "Drawing the application icon"
  VERBATIM)
add_custom_target(app_icon ALL DEPENDS ${app_icon})

install(TARGETS tromble RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION share/tromble
  PATTERN recipes EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/generated/ DESTINATION share/tromble
  FILES_MATCHING PATTERN "*.wav" PATTERN "*.png")
install(FILES ${CMAKE_SOURCE_DIR}/app/tromble/desktop/tromble.desktop DESTINATION share/applications)
install(FILES ${app_icon} DESTINATION share/icons/hicolor/256x256/apps)
