#pragma once
/// The race's side of a level run. The racing rules of a racing level implement it (they live
/// above core and know the cars); the game manager finds it in the scene when it wakes and calls
/// it at the moments of the run, so the manager itself never names a car.
namespace tromble {

class RaceRun {
public:
    virtual ~RaceRun() = default;

    /// Whether the scene is a race: it holds the player's car.
    virtual bool HasPlayerCar() const = 0;
    /// Level start: the player's car is made ready and every car of the scene collected.
    virtual void OnLevelStart() = 0;
    /// The press that starts the race: the computer-driven cars leave after their own delays.
    virtual void OnStartPressed() = 0;
    /// The countdown is over: the player's car drives.
    virtual void OnRaceLive() = 0;
    /// Sorts the cars by progress and gives each its 0-based position.
    virtual void UpdateRankings() = 0;
    /// The player's 0-based position.
    virtual int PlayerRank() const = 0;
    /// The race is over: the player's car rolls out.
    virtual void OnRaceOver() = 0;
    /// Laps of the race.
    virtual int LapCount() const = 0;
};

}  // namespace tromble
