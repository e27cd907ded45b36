/*
 * Checks how the component registry resolves a class from its name, its typeid or an alias, and
 * what a second registration of a name does. Both tests work on the one shared instance, and
 * neither removes what it adds.
 */
#include "engine/content/TypeRegistry.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

struct Lamp : Component {};
struct DeskLamp : Lamp {
    static void Reflect(TypeBuilder<DeskLamp>& type) { type.AlsoKnownAs("Lamp"); }
};
struct Shade : Component {};
struct Bulb : Component {};
TROMBLE_COMPONENT(Lamp);
TROMBLE_COMPONENT(DeskLamp);

TEST(TypeRegistryTest, TypesAreFoundByNameByClassAndByAnAlias) {
    const TypeRegistry& registry = TypeRegistry::Instance();
    const TypeInfo* lamp = registry.Find("Lamp");
    const TypeInfo* desk = registry.Find(std::string_view("DeskLamp"));
    ASSERT_NE(lamp, nullptr);
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(registry.Find(typeid(Lamp)), lamp);
    EXPECT_EQ(registry.Find(typeid(DeskLamp)), desk);
    EXPECT_EQ(registry.Find("Desk"), nullptr);
    // Shade is never declared with the macro. The other test adds it but ends with Bulb in its
    // place, so this holds in either test order.
    EXPECT_EQ(registry.Find(typeid(Shade)), nullptr);

    World world;
    GameObject* object = world.CreateGameObject("Desk");
    // The factory builds a DeskLamp without the caller naming the class; the object then hands
    // back that component.
    Component* added = object->AddComponentInstance(desk->factory());
    EXPECT_EQ(registry.TypeOf(*added), desk);
    EXPECT_EQ(registry.FindComponent(*object, "Lamp"), added);  // a DeskLamp answers to its base's name
    EXPECT_EQ(registry.FindComponent(*object, "Shade"), nullptr);
}

TEST(TypeRegistryTest, ANameRegisteredAgainTakesTheLaterClass) {
    TypeRegistry& registry = TypeRegistry::Instance();
    ScopedLogCapture log;
    TypeInfo& first = registry.Add("RegistryTestFitting", typeid(Shade));
    TypeInfo& again = registry.Add("RegistryTestFitting", typeid(Bulb));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'RegistryTestFitting' is registered twice"));
    // The entry is reused, so a pointer from the first registration now describes Bulb, and
    // Shade's typeid no longer finds anything.
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(registry.Find("RegistryTestFitting"), &again);
    EXPECT_EQ(registry.Find(typeid(Bulb)), &again);
    EXPECT_EQ(registry.Find(typeid(Shade)), nullptr);
}

}  // namespace
