/*
 * Narrows a mission down from its kind to its exact target, and registers the member names so that
 * ToString can turn a value into text. The numbers are written out by hand, so adding a member at
 * the free end of a block shifts none of the others. They are separate from MissionType's own
 * values: Physics is 5 there, while its subtypes start at 150 here. Code that reports a mission
 * passes both enums side by side, and nothing in either of them ties a subtype to its type.
 */
#pragma once
/// Which object, enemy or act a mission is about. Values are grouped by mission kind in blocks of
/// fifty; `None` belongs to `FinishLevel`.
#include <string>

#include "engine/content/EnumTraits.h"

namespace tromble {

enum class MissionSubType {
    None = 0,

    Collectible_SugarCube = 50,

    // The numbers from 100 to 149 have no members; the physics block runs from 150 and is used up
    // to 158.
    Physics_SodaCan = 150,
    Physics_CoffeeCup = 151,
    Physics_MilkCarton = 152,
    Physics_PaperRoll = 153,
    Physics_WineBottle = 154,
    Physics_GymBottle = 155,
    Physics_Football = 156,
    Physics_RubberBall = 157,
    Physics_BeerBottle = 158,

    Find_Lollipop = 200,
    Find_Key = 201,

    Dash_CoffeeCup = 250,
    Dash_WineBottle = 251,
    Dash_BeerBottle = 252,

    Defeat_Boss = 300,
    Defeat_PotChaser = 301,
    Defeat_Vacuum = 302,
    Defeat_Toaster = 303,
    Defeat_LawnMover = 304,
    Defeat_TennisMachine = 305,
    Defeat_Chainsaw = 306,
    Defeat_LeafBlower = 307,
    Defeat_Sprinkler = 308,
    Defeat_BikeWheel = 309,
    Defeat_CarWheel = 310,
    Defeat_Jackhammer = 311,
    Defeat_ConreteMixer = 312,

    Custom_OpenGate = 350,
    Custom_CoolIron = 351,
    Custom_DryRoom = 352,
    Custom_ArmCatapult = 353,
    Custom_PressRemote = 354,
    Custom_GrillTurnOn = 355,
    Custom_LowerBridge = 356,
    Custom_GrillTurnOff = 357,
    Custom_LaunchSeeSaw = 358,
    Custom_WalkOnTreadmill = 359,
    Custom_BreakGlass = 360,
    Custom_MakeBridge = 361,
    Custom_CarryShield = 362,
    Custom_AddWeight = 363,
    Custom_LiftPile = 364,
};

/// The member's name ("Physics_SodaCan", ...); a value that names no member gives its decimal
/// number.
std::string ToString(MissionSubType subType);

}  // namespace tromble

// Repeats the enum's members by name, so a member added above has to be added here too for
// ToString to know it. For example, 350 gives "Custom_OpenGate", while 365 names no member and
// gives "365".
TROMBLE_ENUM(tromble::MissionSubType, None, Collectible_SugarCube, Physics_SodaCan, Physics_CoffeeCup,
             Physics_MilkCarton, Physics_PaperRoll, Physics_WineBottle, Physics_GymBottle, Physics_Football,
             Physics_RubberBall, Physics_BeerBottle, Find_Lollipop, Find_Key, Dash_CoffeeCup, Dash_WineBottle,
             Dash_BeerBottle, Defeat_Boss, Defeat_PotChaser, Defeat_Vacuum, Defeat_Toaster, Defeat_LawnMover,
             Defeat_TennisMachine, Defeat_Chainsaw, Defeat_LeafBlower, Defeat_Sprinkler, Defeat_BikeWheel,
             Defeat_CarWheel, Defeat_Jackhammer, Defeat_ConreteMixer, Custom_OpenGate, Custom_CoolIron, Custom_DryRoom,
             Custom_ArmCatapult, Custom_PressRemote, Custom_GrillTurnOn, Custom_LowerBridge, Custom_GrillTurnOff,
             Custom_LaunchSeeSaw, Custom_WalkOnTreadmill, Custom_BreakGlass, Custom_MakeBridge, Custom_CarryShield,
             Custom_AddWeight, Custom_LiftPile);
