#pragma once
// The shipped first level loaded in-process headless, as chosen from the menu, in a fresh store.
#include <gtest/gtest.h>

#include "ShippedSceneTest.h"

namespace tromble::testing {

class FirstLevelTest : public ShippedSceneTest {
protected:
    void SetUp() override {
        ShippedSceneTest::SetUp();
        LoadLevel("Ep001Level001");
    }
};

}  // namespace tromble::testing
