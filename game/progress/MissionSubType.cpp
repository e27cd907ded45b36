#include "game/progress/MissionSubType.h"

#include "game/progress/EnumNames.h"

namespace tromble {

namespace {

constexpr EnumName<MissionSubType> kNames[] = {
    {MissionSubType::None, "None"},
    {MissionSubType::Collectible_SugarCube, "Collectible_SugarCube"},
    {MissionSubType::Physics_SodaCan, "Physics_SodaCan"},
    {MissionSubType::Physics_CoffeeCup, "Physics_CoffeeCup"},
    {MissionSubType::Physics_MilkCarton, "Physics_MilkCarton"},
    {MissionSubType::Physics_PaperRoll, "Physics_PaperRoll"},
    {MissionSubType::Physics_WineBottle, "Physics_WineBottle"},
    {MissionSubType::Physics_GymBottle, "Physics_GymBottle"},
    {MissionSubType::Physics_Football, "Physics_Football"},
    {MissionSubType::Physics_RubberBall, "Physics_RubberBall"},
    {MissionSubType::Physics_BeerBottle, "Physics_BeerBottle"},
    {MissionSubType::Find_Lollipop, "Find_Lollipop"},
    {MissionSubType::Find_Key, "Find_Key"},
    {MissionSubType::Dash_CoffeeCup, "Dash_CoffeeCup"},
    {MissionSubType::Dash_WineBottle, "Dash_WineBottle"},
    {MissionSubType::Dash_BeerBottle, "Dash_BeerBottle"},
    {MissionSubType::Defeat_Boss, "Defeat_Boss"},
    {MissionSubType::Defeat_PotChaser, "Defeat_PotChaser"},
    {MissionSubType::Defeat_Vacuum, "Defeat_Vacuum"},
    {MissionSubType::Defeat_Toaster, "Defeat_Toaster"},
    {MissionSubType::Defeat_LawnMover, "Defeat_LawnMover"},
    {MissionSubType::Defeat_TennisMachine, "Defeat_TennisMachine"},
    {MissionSubType::Defeat_Chainsaw, "Defeat_Chainsaw"},
    {MissionSubType::Defeat_LeafBlower, "Defeat_LeafBlower"},
    {MissionSubType::Defeat_Sprinkler, "Defeat_Sprinkler"},
    {MissionSubType::Defeat_BikeWheel, "Defeat_BikeWheel"},
    {MissionSubType::Defeat_CarWheel, "Defeat_CarWheel"},
    {MissionSubType::Defeat_Jackhammer, "Defeat_Jackhammer"},
    {MissionSubType::Defeat_ConreteMixer, "Defeat_ConreteMixer"},
    {MissionSubType::Custom_OpenGate, "Custom_OpenGate"},
    {MissionSubType::Custom_CoolIron, "Custom_CoolIron"},
    {MissionSubType::Custom_DryRoom, "Custom_DryRoom"},
    {MissionSubType::Custom_ArmCatapult, "Custom_ArmCatapult"},
    {MissionSubType::Custom_PressRemote, "Custom_PressRemote"},
    {MissionSubType::Custom_GrillTurnOn, "Custom_GrillTurnOn"},
    {MissionSubType::Custom_LowerBridge, "Custom_LowerBridge"},
    {MissionSubType::Custom_GrillTurnOff, "Custom_GrillTurnOff"},
    {MissionSubType::Custom_LaunchSeeSaw, "Custom_LaunchSeeSaw"},
    {MissionSubType::Custom_WalkOnTreadmill, "Custom_WalkOnTreadmill"},
    {MissionSubType::Custom_BreakGlass, "Custom_BreakGlass"},
    {MissionSubType::Custom_MakeBridge, "Custom_MakeBridge"},
    {MissionSubType::Custom_CarryShield, "Custom_CarryShield"},
    {MissionSubType::Custom_AddWeight, "Custom_AddWeight"},
    {MissionSubType::Custom_LiftPile, "Custom_LiftPile"},
};

}  // namespace

std::string ToString(MissionSubType subType) {
    return NameOf<MissionSubType>(kNames, subType);
}

}  // namespace tromble
