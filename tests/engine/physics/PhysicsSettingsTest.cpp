/*
 * Checks the settings data alone, with no world: which layer pairs collide, and how names turn
 * into layer numbers and masks. Bad layers and unknown names are reported in the log.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(PhysicsSettingsTest, LayersCollideOnlyWhenEachIsInTheOthersMask) {
    PhysicsSettings settings;
    EXPECT_TRUE(settings.LayersCollide(0, 31));
    // Layer 4 still lists layer 3, yet the pair must stop colliding both ways; the setter below
    // restores it.
    settings.collisionMasks[3] &= ~(1u << 4);  // one direction only
    EXPECT_FALSE(settings.LayersCollide(3, 4));
    EXPECT_FALSE(settings.LayersCollide(4, 3));
    EXPECT_TRUE(settings.LayersCollide(3, 3));

    settings.SetLayerCollision(3, 4, true);
    EXPECT_TRUE(settings.LayersCollide(4, 3));
    settings.SetLayerCollision(7, 7, false);
    EXPECT_FALSE(settings.LayersCollide(7, 7));
    EXPECT_TRUE(settings.LayersCollide(7, 8));

    ScopedLogCapture log;
    settings.SetLayerCollision(-1, 40, false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "layers are 0 to 31"));
    // Layer 32 is past the last valid one and collides with nothing.
    EXPECT_FALSE(settings.LayersCollide(0, 32));
}

TEST(PhysicsSettingsTest, NamesAndMasks) {
    PhysicsSettings settings;
    settings.layerNames[8] = "Ground";
    settings.layerNames[9] = "StaticObject";
    EXPECT_EQ(settings.NameToLayer("Ground"), 8);
    EXPECT_EQ(settings.NameToLayer("UI"), -1);
    EXPECT_EQ(settings.NameToLayer(""), -1) << "unnamed layers are not found by an empty name";
    EXPECT_EQ(settings.LayerToName(9), "StaticObject");
    EXPECT_EQ(settings.LayerToName(99), "");

    ScopedLogCapture log;
    // The unknown name adds no bit and the known ones still count: 256 + 512 = 768.
    EXPECT_EQ(settings.GetMask({"Ground", "StaticObject", "Nope"}), (1u << 8) | (1u << 9));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Nope"));
}

}  // namespace
