#include "game/audio/ClipCatalogueNames.h"

namespace tromble {

const std::array<std::string_view, ClipCatalogueSize> ClipCatalogueNames{
    "Audio_AxeWhoosh", "Audio_BackyardAmbient01", "Audio_Ball_Hit01", "Audio_BaseballBatHit01",
    "Audio_BigImpact01", "Audio_BigObjectHit01", "Audio_Blender", "Audio_BowlingThump01",
    "Audio_CabinetDoorBang", "Audio_CabinetDoorBurstOpen", "Audio_CardboardBoxWalkedOver",
    "Audio_CarDriving01", "Audio_CarHorn", "Audio_Character_Grunt_01", "Audio_Character_Grunt_02",
    "Audio_Character_Grunt_03", "Audio_CharacterBurned01", "Audio_CharacterCut01",
    "Audio_CharacterFall01", "Audio_CharacterHitWall01", "Audio_CharacterJump01",
    "Audio_CharacterSquished01", "Audio_ChaserLawnMoverRunning", "Audio_ChaserLawnMoverStart",
    "Audio_ChaserMotorSawRunning", "Audio_ChaserMotorSawTurnOn", "Audio_ChaserPotCrashed",
    "Audio_ChaserPotFollowing", "Audio_CheeseGraterFollow", "Audio_CleaverAttack",
    "Audio_Clock_Ticking", "Audio_CoffeeMugHit01", "Audio_CollectibleSugarCube01",
    "Audio_CollectibleSugarCube02", "Audio_CollectLollipop01", "Audio_ConcreteMixerMixing01",
    "Audio_ConcreteMixerShooting01", "Audio_Dash01", "Audio_Dash02", "Audio_Dash03",
    "Audio_DashReady01", "Audio_Disappear_01", "Audio_DramaticEvent01",
    "Audio_EngineStartsAndFades", "Audio_FireBurning", "Audio_FireIgnite01",
    "Audio_FootOnGround01", "Audio_FootOnGround02", "Audio_GenericExplosion01",
    "Audio_GlassBottleHit01", "Audio_GlassBreak01", "Audio_GoalBreak", "Audio_GoalCheer",
    "Audio_GoalFireworks01", "Audio_GoalFireworks02", "Audio_GoalFireworks03",
    "Audio_HammerHitDown", "Audio_HammerPreAttack", "Audio_HouseAmbient01",
    "Audio_JackhammerRunning", "Audio_KeyOpenDoor", "Audio_KnifeDropAndHit",
    "Audio_KnifePreAttack", "Audio_LevelStart01", "Audio_LevelUnlock01", "Audio_Lift01",
    "Audio_MainTheme", "Audio_MetalImpact01", "Audio_MetalImpact02", "Audio_Music_Ingame_01",
    "Audio_Music_Ingame_Action_01", "Audio_OrganicHit01", "Audio_PogostickBounce", "Audio_Pop_01",
    "Audio_Popup_Whoosh", "Audio_PuzzleEventStart01", "Audio_RacingBeep01", "Audio_RacingBeep02",
    "Audio_RacingGiveScore01", "Audio_RacingHighScore01", "Audio_RacingScoreObject01",
    "Audio_RacingTheme", "Audio_Rain01", "Audio_RCCarStart", "Audio_RollerPreAttack",
    "Audio_RollerRolling", "Audio_RubberbandLaunch", "Audio_RubberbandStretch01",
    "Audio_SodaHit01", "Audio_SpinnerNormalWin", "Audio_SpinnerTick", "Audio_Star_Collected_1",
    "Audio_TennisBallShoot", "Audio_TireSqueal", "Audio_ToastHit", "Audio_Treadmill01",
    "Audio_TriggerButtonBeep", "Audio_TypeWriter", "Audio_VacuumCleanerCough",
    "Audio_VacuumCleanerLoop", "Audio_VacuumCleanerTurnOn", "Audio_ValveClose01",
    "Audio_WaterExtinguish01", "Audio_WaterShootHard01", "Audio_WaterSplash01", "Audio_Whoosh_In",
    "Audio_Whoosh_Out", "Audio_WienerScreams01", "Audio_WineGlassHit01",
    "Audio_ButtonClickNegative", "Audio_ButtonClickPositive", "Audio_Revive01",
};

}  // namespace tromble
