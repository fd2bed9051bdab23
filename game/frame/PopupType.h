#pragma once

namespace game {

/// The kinds of home-screen popup, passed with MainController's open and close events
/// (3 and 4 are not used).
enum class PopupType : int {
    Store = 0,
    DailyReward = 1,
    LuckySpin = 2,
    RateUs = 5,
    UnlockSkin = 6,
    Treasure = 7,
    Shop = 8,
    WatchAds = 9,
    LeaderBoard = 10,
    Pet = 11,
    Chest = 12,
    Weapon = 13,
    UnlockNewSkin = 14,
    SelectLevelChallenge = 15,
    ResultChallenge = 16,
    UnlockNewMode = 17,
    Team = 18,
    WorldMap = 19,
    SelectLevelAutoFire = 20,
    ResultAutoFire = 21,
};

}  // namespace game
