#pragma once
// tromble --check-content: reads every content file without playing anything and prints one
// line per fault, "file: Object.Component.m_field: what is wrong".
//
// Checked: every scene and template (component types, field names, value types, enum members,
// references, event targets and their operations, referenced assets and templates), every
// animation clip, sprite sheet and physics material, every demo script, and that every level
// of the level table has a scene or is listed in settings/unbuilt-levels.json. The folder
// checked is the first content root that exists: $TROMBLE_CONTENT_DIR when set, else the
// build's content/.
#include <string>
#include <vector>

#include "engine/content/ContentFault.h"

namespace tromble::app {

/// Every fault of the content folder `root`, in file order.
std::vector<engine::ContentFault> CheckContent(const std::string& root);
/// Runs the check on the first existing content root, prints the faults; 0 when there are none, else 1.
int RunContentCheck();

}  // namespace tromble::app
