// tromble --check-content on the shipped content (clean) and on a fixture folder with one seeded
// fault of each kind (tests/app/content-check-broken, its README lists them).
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "AppTestSupport.h"

namespace {

// Runs the game with --check-content on a folder and judges it by its exit status and its printed
// lines. Both tests go through CheckContent, which names the folder in TROMBLE_CONTENT_DIR, so the
// same program reads either the shipped content or the fixture. The shipped content is judged by
// its status and summary; the fixture's output is split into lines and held against a list of
// expected faults. A change to a message's wording or to the fixture therefore needs the same
// change in that list.
apptest::RunResult CheckContent(const std::string& folder) {
    return apptest::RunTromble("--check-content", "TROMBLE_CONTENT_DIR=" + folder);
}

// A newline at the end of the text adds no empty entry, so "a\nb\n" gives two lines and empty text
// gives none; the line count at the end of the fixture test relies on this.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(ContentCheckTest, TheShippedContentHasNoFault) {
    const apptest::RunResult run = CheckContent(TROMBLE_SOURCE_DIR "/content");
    EXPECT_EQ(run.status, 0) << run.output;
    // The colon and space before the zero matter: a bare "0 faults" would also match a summary of
    // 10 faults.
    EXPECT_NE(run.output.find(": 0 faults"), std::string::npos) << run.output;
}

TEST(ContentCheckTest, EverySeededFaultIsOneLineNamingItsFileAndField) {
    const apptest::RunResult run = CheckContent(TROMBLE_SOURCE_DIR "/tests/app/content-check-broken");
    EXPECT_EQ(run.status, 1) << run.output;
    // Neighbouring literals without a comma between them join into one entry, as for
    // m_cameraSequence, so the list holds 19 faults.
    const std::vector<std::string> expected = {
        "scenes/Broken.json: Mystery: unknown component type 'NoSuchComponent'",
        "scenes/Broken.json: Spinner.TriggerEvent.m_allowMultipleRun: unknown field",
        "scenes/Broken.json: Spinner.TriggerEvent.m_rewindOnRevive: expected true or false, got the string \"yes\"",
        "scenes/Broken.json: Crate.ActionProxy.m_type: unknown enum member \"Barrel\"",
        "scenes/Broken.json: Spinner.TriggerEvent.m_hideObjects: reference to unknown id 'nowhere'",
        "scenes/Broken.json: Spinner.TriggerEvent.m_cameraSequence: object 'Door' has no component of the referenced "
        "type",
        "scenes/Broken.json: Spinner.TriggerEvent.m_customEvents: event target 'Door' has no Animation",
        "scenes/Broken.json: Spinner.TriggerEvent.m_customEvents: unknown operation BoxCollider.Explode",
        "scenes/Broken.json: Lift.EventPlayAnimation.m_animationClip: asset 'clips/NoSuchClip' could not be loaded",
        "scenes/Broken.json: NoSuchTemplate: template 'templates/NoSuchTemplate' could not be loaded",
        "scenes/Malformed.json: malformed JSON at byte 30",
        "templates/BrokenTemplate.json: Gate.DelayedCustomEvent.m_delayBeforeEvnt: unknown field",
        "resources/BrokenSheet.json: texture: texture 'sprites/NoSuchPicture' could not be loaded",
        "clips/BrokenClip.json: curve 0: unknown property \"localWobble.q\"",
        "physics/BrokenMaterial.json: frictionCombine: unknown enum member \"Sideways\"",
        "demos/Broken.txt: line 3: unknown action 'jump'",
        "scenes/Ep001Level002.json: level Ep001Level002 of the level table has no scene and is not listed in "
        "settings/unbuilt-levels.json",
        "settings/unbuilt-levels.json: notYetBuilt: Ep001Level001 has a scene now: take it off the list",
        "settings/unbuilt-levels.json: notYetBuilt: 'NoSuchLevel' is not a level of the level table",
    };
    const std::vector<std::string> lines = Lines(run.output);
    for (const std::string& fault : expected) {
        // Order does not matter, and an entry needs to match only the start of a line, so a
        // message may go on after the listed text.
        const bool found = std::any_of(lines.begin(), lines.end(),
                                       [&](const std::string& line) { return line.starts_with(fault); });
        EXPECT_TRUE(found) << "missing: " << fault << "\n" << run.output;
    }
    // One line per fault, plus the summary.
    EXPECT_EQ(lines.size(), expected.size() + 1) << run.output;
}

}  // namespace
