/*
 * Gathers the numbers and names the game shares with its assets, object tags, saved settings and
 * analytics. Apart from one list, the values are static constexpr, so they are fixed at compile
 * time and need no set-up call or order of use. The bonus weapon list is a std::vector filled at
 * run time from its own source file, so the initialiser of a global in another source file could
 * find it still empty. The compiler cannot check a string here against the asset, tag or saved
 * entry it has to match, so a changed value must be changed on the other side too.
 */
#pragma once

#include <functional>
#include <vector>

namespace game {

/// The game's shared constants: numeric rules, messages, object tags, stored-settings keys,
/// skeletal-animation and sound names.
class GameConstant {
public:
    /// A callback with no arguments and no result.
    using GameCallback = std::function<void()>;

    // Numeric rules.
    static constexpr int COIN_RATIO = 5;           ///< coins credited for each coin picked up
    // One video is worth a third of the three hearts a new player begins with.
    static constexpr int BONUS_HEART_ADS = 1;      ///< hearts granted by a heart rewarded video
    // This equals two and a half revive steps of 200 coins, so changing either number changes how
    // many steps one video pays for.
    static constexpr int BONUS_COIN_ADS = 500;     ///< coins granted by a coin rewarded video
    // The limit is on a total, not on a single yield: a pet holding 9990 mined coins has room for
    // 10 more.
    static constexpr int MAX_PET_MINING = 10000;   ///< ceiling of the pet's mined coins
    static constexpr int DEFAULT_BEGIN_HEART = 3;  ///< hearts of a new player
    // As an int it truncates when it divides another int: 25 / DAMAGE_RATIO_SCALE gives 2, not
    // 2.5. Convert one side to float first where the fraction matters.
    static constexpr int DAMAGE_RATIO_SCALE = 10;
    // This is an increment, not a full price; how many steps a revive costs is up to the code that
    // charges for it.
    static constexpr int DEFAULT_RIVIVE_COIN_CHALLENGE = 200;  ///< coin price step of a paid revive
    // Used as a multiplier, 0.5 halves the movement: a speed of 4 becomes 2. A factor of 1 would
    // cancel the slowdown and 0 would stop the monster.
    static constexpr float MONSTER_MOVE_RATIO_HIT = 0.5f;      ///< monster movement factor when hit
    // 21600 / 3600 gives six hours. The value is exact as a float, but a float near present-day
    // Unix time moves in steps of 128 seconds, so do sums with clock times in double or integers.
    static constexpr float TIME_RESET_CHALLENGE = 21600.0f;    ///< seconds between challenge resets

    // Messages.
    static constexpr const char* MESSAGE_NO_ADS = "No Video ads are available at the moment";
    static constexpr const char* MESSAGE_LEADER_BOARD_LOGIN = "LeaderBoard is not ready";

    // User-property names of the analytics service.
    static constexpr const char* FIREBASE_PROPERTY_USER_ID_PROP = "user_id_prop";
    // Analytics data is filed under this name: renaming it starts a new property, and values
    // gathered under the old name do not move across.
    static constexpr const char* FIREBASE_PROPERTY_CAMP = "camp";

    // Object tags.
    static constexpr const char* TAG_PLAYER = "Player";
    // This tag and those below are lower case, while TAG_PLAYER starts with a capital. An exact
    // text match depends on that, so "player" does not equal "Player".
    static constexpr const char* TAG_COIN = "coin";
    static constexpr const char* TAG_STAR = "star";
    // Compare the whole text, not a prefix: "ground-hidden" also starts with "ground", and
    // "monster-move-ground" ends with it. With two const char* values, == compares addresses
    // rather than letters, so put one side in a std::string or std::string_view.
    static constexpr const char* TAG_GROUND = "ground";
    static constexpr const char* TAG_OBJECT_BOX = "object-box";
    static constexpr const char* TAG_WALL = "wall";
    static constexpr const char* TAG_MONSTER_MOVE_GROUND = "monster-move-ground";
    // "monster-move-ground" begins with this text too, so a prefix test would take that ground for
    // a monster.
    static constexpr const char* TAG_MONSTER = "monster";
    // The text is the same as AUDIO_MAGNET, but one names a tag and the other a clip; changing one
    // must not drag the other along.
    static constexpr const char* TAG_MAGNET = "magnet";
    static constexpr const char* TAG_CLOUD = "cloud";
    static constexpr const char* TAG_ELEVATOR = "elevator";
    static constexpr const char* TAG_WEAPON = "weapon";
    static constexpr const char* TAG_PET = "pet";
    static constexpr const char* TAG_GROUND_HIDDEN = "ground-hidden";
    static constexpr const char* TAG_WOOD = "wood";
    static constexpr const char* TAG_KEY_SPECIAL = "key-special";
    static constexpr const char* TAG_PLAYER_BULLET = "player-bullet";
    static constexpr const char* TAG_DOOR_HEALTH = "door-health";
    static constexpr const char* TAG_TRANSFER_PORT = "transfer-port";
    static constexpr const char* TAG_ITEM_GACHA = "item-gacha";
    // The value is plain "effect"; the INGAME part exists in the constant's name alone, so tagged
    // objects must carry the shorter word.
    static constexpr const char* TAG_EFFECT_INGAME = "effect";

    // Stored-settings keys.
    static constexpr const char* PLAYER_PREF_NEXT_BOSS_LEVEL = "next-boss-level";
    // The strings in this group are the identity of saved values. If one changes, values already
    // stored under the old text are no longer found, so a rename needs a step that carries them
    // over.
    static constexpr const char* PLAYER_PREF_MAP_LEVEL = "map-level";
    static constexpr const char* PLAYER_PREF_CURRENT_SKIN = "current-skin";
    static constexpr const char* PLAYER_PREF_CURRENT_WEAPON = "current-weapon";
    static constexpr const char* PLAYER_PREF_CURRENT_PET_SKIN = "current-pet-skin";
    static constexpr const char* PLAYER_PREF_CURRENT_PET_TYPE = "current-pet-type";
    // This is a separate entry from PLAYER_PREF_CURRENT_SKIN: writing one leaves the other as it
    // was, so code that unlocks a skin and also selects it has to write both.
    static constexpr const char* PLAYER_PREF_UNLOCK_SKINS = "unlock-skins";
    static constexpr const char* PLAYER_PREF_UNLOCK_WEAPONS = "unlock-weapons";
    static constexpr const char* PLAYER_PREF_UNLOCK_PET_SKINS = "unlock-pet-skins";
    // It differs from "unlock-pet-skins" by two letters. Swapping the two constants still compiles
    // and would read or overwrite the other record.
    static constexpr const char* PLAYER_PREF_UNLOCK_PET_SKILLS = "unlock-pet-skills";
    static constexpr const char* PLAYER_PREF_PET_DATA = "pet-data";
    static constexpr const char* PLAYER_PREF_USER_COIN = "user-coin";
    static constexpr const char* PLAYER_PREF_USER_HEART = "user-heart";
    static constexpr const char* PLAYER_PREF_LUCKY_SPIN_START_TIME = "lucky-spin-start-time";
    // The start time and the countdown are two entries that belong together. Saving just one could
    // pair a new start with an old length after a restart.
    static constexpr const char* PLAYER_PREF_LUCKY_SPIN_COUNTDOWN_TIME = "lucky-spin-countdown-time";
    static constexpr const char* PLAYER_PREF_MUSIC = "music-setting";
    static constexpr const char* PLAYER_PREF_SOUND = "sound-setting";
    static constexpr const char* PLAYER_PREF_SPIN_QUANTITY = "spin-quantity";
    static constexpr const char* PLAYER_PREF_KEY_QUANTITY = "key-quantity";
    // The stored text says "rewards" where the constant says REWARD, and
    // "current-week-daily-reward" uses the singular. Copy the constant instead of typing the key
    // from memory.
    static constexpr const char* PLAYER_PREF_DAILY_REWARD_COUNT = "daily-rewards-count";
    static constexpr const char* PLAYER_PREF_DAILY_REWARD_TIME = "daily-rewards-time";
    static constexpr const char* PLAYER_PREF_TRY_WEAPON_TIME = "try-weapon-time";
    static constexpr const char* PLAYER_PREF_TRY_WEAPON_SKIN = "try-weapon-skin";
    static constexpr const char* PLAYER_PREF_CHEST_START_TIME = "chest-start-time";
    // As with the lucky spin, this is half of a pair with the chest start time, and the chest
    // entries are independent of the spin's.
    static constexpr const char* PLAYER_PREF_CHEST_COUNTDOWN_TIME = "chest-countdown-time";
    static constexpr const char* PLAYER_PREF_LAST_TIME_ACCESS = "last-time-access";
    // This is a different entry from "unlock-skins"; an update to one is not seen through the
    // other.
    static constexpr const char* PLAYER_PREF_UNLOCK_NEW_SKINS = "unlock-new-skins";
    static constexpr const char* PLAYER_PREF_CURRENT_OPEN_STORE = "current-open-store";
    static constexpr const char* PLAYER_PREF_COLLECTION_PIECE_SKIN = "collection-piece-skin";
    static constexpr const char* PLAYER_PREF_CURRENT_MEGA_SPIN = "current-mega-spin";
    static constexpr const char* PLAYER_PREF_IS_FIRST_OPEN_MEGA_SPIN = "is-first-open-mega-spin";
    static constexpr const char* PLAYER_PREF_CURRENT_WEEK_DAILY_REWARD = "current-week-daily-reward";
    static constexpr const char* PLAYER_PREF_RANDOM_WEAPON_DAILY_REWARD = "random-weapon-daily-reward";
    static constexpr const char* PLAYER_PREF_UNLOCK_CHALLENGE_LEVELS = "unlock-challenge-levels";
    static constexpr const char* PLAYER_PREF_UNLOCK_TEAMS = "unlock-teams";
    static constexpr const char* PLAYER_PREF_CURRENT_TEAM = "current-team";
    static constexpr const char* PLAYER_PREF_CHALLENGE_DATA = "challenge-data";
    static constexpr const char* PLAYER_PREF_PASSED_CHALLENGE = "passed-challenge";
    // This is the key of a stored value, while TIME_RESET_CHALLENGE is the interval in seconds.
    // The first is text and the second a float.
    static constexpr const char* PLAYER_PREF_TIME_RESET_CHALLENGE = "time-reset-challenge";
    // Challenge mode has its own weapon trial entries, so storing a trial here leaves
    // PLAYER_PREF_TRY_WEAPON_TIME untouched.
    static constexpr const char* PLAYER_PREF_TRY_WEAPON_TIME_CHALLENGE = "try-weapon-time-challenge";
    static constexpr const char* PLAYER_PREF_TRY_WEAPON_SKIN_CHALLENGE = "try-weapon-skin-challenge";
    static constexpr const char* PLAYER_PREF_IS_TUTORIAL_CHALLENGE_MODE = "is-tutorial-challenge-mode";
    static constexpr const char* PLAYER_PREF_HAS_UNLOCK_LEVEL_CHALLENGE = "has-unlock-level-challenge";
    // The spelling "enterd" is part of the key. Correcting it would cut the game off from values
    // saved under the present text.
    static constexpr const char* PLAYER_PREF_MODE_CHALLENGE_ENTERED = "mode-challenge-enterd";
    static constexpr const char* PLAYER_PREF_LOGIN_INDEX = "login-index";
    static constexpr const char* PLAYER_PREF_LOGIN_INDEX_TIME = "login-index-time";

    // Skeletal-animation names of the player character.
    static constexpr const char* PLAYER_ANIMATION_IDLE_IN_GAME = "idle";
    // Home and play share the clip "idle" but have a constant each, so one can be given another
    // clip without affecting the other.
    static constexpr const char* PLAYER_ANIMATION_IDLE_IN_HOME = "idle";
    static constexpr const char* PLAYER_ANIMATION_HURT = "hit";
    // "win1" and the "win_1" of PLAYER_ANIMATION_WIN_1_INGAME are different names to a lookup; the
    // underscore decides which clip is asked for.
    static constexpr const char* PLAYER_ANIMATION_WIN_1 = "win1";
    // PLAYER_ANIMATION_WIN_2_INGAME holds the same text, unlike the WIN_1 pair, so both must be
    // edited if the clip is renamed in the skeleton.
    static constexpr const char* PLAYER_ANIMATION_WIN_2 = "win_kiem_3";
    static constexpr const char* PLAYER_ANIMATION_DANCE = "dance";
    static constexpr const char* PLAYER_ANIMATION_DOOR = "door_1";
    static constexpr const char* PLAYER_ANIMATION_AIR_OFF = "air_off";
    static constexpr const char* PLAYER_ANIMATION_AIR_ON = "air_on";
    static constexpr const char* PLAYER_ANIMATION_JUMP_UP = "jump_up";
    static constexpr const char* PLAYER_ANIMATION_MOVE = "run";
    static constexpr const char* PLAYER_ANIMATION_MOVE_PUSH = "push_2";
    static constexpr const char* PLAYER_ANIMATION_FINISH = "win_chuicong";
    // This asks for "unlock_key", not the "door_1" clip of PLAYER_ANIMATION_DOOR, although both
    // constants speak of a door.
    static constexpr const char* PLAYER_ANIMATION_OPEN_DOOR = "unlock_key";
    static constexpr const char* PLAYER_ANIMATION_WIN_1_INGAME = "win_1";
    static constexpr const char* PLAYER_ANIMATION_WIN_2_INGAME = "win_kiem_3";
    static constexpr const char* PLAYER_ANIMATION_FIGHT = "fight_1_mix";
    // The magnet variant is a complete clip name of its own; nothing here builds it from
    // PLAYER_ANIMATION_FIGHT, so renaming that clip leaves this one as it is.
    static constexpr const char* PLAYER_ANIMATION_FIGHT_MAGNET = "fight_1_mix_magnet";
    static constexpr const char* PLAYER_ANIMATION_DIE_AIR = "die_air";
    static constexpr const char* PLAYER_ANIMATION_DIE_GROUND = "die_idle";
    static constexpr const char* PLAYER_ANIMATION_PARACHUTE_LOOP = "nhay_du_loop";
    static constexpr const char* PLAYER_ANIMATION_PARACHUTE_GROUND = "nhay_du_tiepdat";

    // Sound and music clip names.
    static constexpr const char* AUDIO_MUSIC_HOME = "music-main";
    static constexpr const char* AUDIO_MUSIC_GAME = "music-game-1";
    // Clip names mix underscores and hyphens, as "music_boss" and "music-game-1" show, so a name
    // cannot be derived from a pattern.
    static constexpr const char* AUDIO_MUSIC_GAME_BOSS = "music_boss";
    static constexpr const char* AUDIO_MUSIC_GAME_HELICOPTER = "music_helicopter";
    static constexpr const char* AUDIO_MUSIC_GAME_RACING = "music_racing";
    static constexpr const char* AUDIO_INTRO = "intro";
    static constexpr const char* AUDIO_CLICK = "click";
    static constexpr const char* AUDIO_OBJECT_BULLET = "object-bullet";
    static constexpr const char* AUDIO_OBJECT_DOOR_SWITCH = "object-door-switch";
    static constexpr const char* AUDIO_OBJECT_SWITCH = "object-switch";
    static constexpr const char* AUDIO_OBJECT_CLOUD_IN = "object-cloud-in";
    static constexpr const char* AUDIO_OBJECT_CLOUD_OUT = "object-cloud-out";
    // The clip is called "object-loxo", so searching the sounds for "springs" does not find it.
    static constexpr const char* AUDIO_OBJECT_SPRINGS = "object-loxo";
    static constexpr const char* AUDIO_OBJECT_SAVE_BALL = "object-save-ball";
    static constexpr const char* AUDIO_OBJECT_ENEMI_SHOOT = "object-enemi-shoot";
    static constexpr const char* AUDIO_OBJECT_ELEVATOR = "object-elevator";
    // The clip name starts with "ball", not with "object" as the constant suggests.
    static constexpr const char* AUDIO_OBJECT_BALL_DEAD = "ball-dead";
    static constexpr const char* AUDIO_OBJECT_SWITCH_PRESS = "object-switch-press";
    static constexpr const char* AUDIO_OBJECT_MACE = "object-mace";
    static constexpr const char* AUDIO_OBJECT_FLAX_FALL = "flax_fall";
    static constexpr const char* AUDIO_OBJECT_FLAX_DESTROY = "flax_impact";
    static constexpr const char* AUDIO_BALL_HURT = "ball-hurt";
    static constexpr const char* AUDIO_EAT_ITEM = "collect-item";
    static constexpr const char* AUDIO_HOME_OPEN = "home_open";
    static constexpr const char* AUDIO_HOME_WHEEL = "home-wheel";
    static constexpr const char* AUDIO_BALL_COMPLETE = "ball-complete";
    static constexpr const char* AUDIO_OBJECT_CHECK_POINT = "object-check-point";
    static constexpr const char* AUDIO_BALL_JUMP = "ball-jump";
    // This is a separate clip from "ball-hurt", whose name it extends, so look clips up by full
    // name.
    static constexpr const char* AUDIO_BALL_HURT_ENEMI = "ball-hurt-enemi";
    static constexpr const char* AUDIO_BALL_HELP = "ball-help";
    static constexpr const char* AUDIO_EAT_COIN = "collect-coin";
    static constexpr const char* AUDIO_VICTORY = "victory";
    static constexpr const char* AUDIO_RAIN_COIN = "rain-coin";
    static constexpr const char* AUDIO_MAGNET = "magnet";
    static constexpr const char* AUDIO_GAMEOVER = "gameover";
    static constexpr const char* AUDIO_BONUS_HEART = "bonus-heart";
    static constexpr const char* AUDIO_SPIN_START = "spin-start";
    static constexpr const char* AUDIO_SPIN_WIN = "spin-win";
    static constexpr const char* AUDIO_SLASH_ARMOR = "weapon_impact_block";
    static constexpr const char* AUDIO_SLASH_BLOOD = "weapon_impact_success";
    static constexpr const char* AUDIO_SLASH_UP = "weapon_slash_up";
    static constexpr const char* AUDIO_SLASH_DOWN = "weapon_slash_down";
    static constexpr const char* AUDIO_AK47 = "ak47_shot";
    static constexpr const char* AUDIO_PISTOL = "pistol_shot";
    static constexpr const char* AUDIO_STAFF = "staff_swing";
    static constexpr const char* AUDIO_BOSS_HIT = "boss_hit_impact";
    static constexpr const char* AUDIO_BOSS_JUMP = "boss_jump";
    static constexpr const char* AUDIO_BOSS_LANDING = "boss_landing";
    static constexpr const char* AUDIO_BOSS_BOOST_DAMAGE = "damage_boost";
    static constexpr const char* AUDIO_BOSS_BOOST_HEALTH = "health_boost";
    static constexpr const char* AUDIO_BOSS_STUN = "boss_stunned";
    static constexpr const char* AUDIO_BOSS_ALERT = "boss_alert";
    static constexpr const char* AUDIO_BOSS_ROLL = "boss_roll";
    static constexpr const char* AUDIO_BOSS_SPIKE = "boss_spike";
    static constexpr const char* AUDIO_BOSS_FALL = "boss_fall_from_web";
    static constexpr const char* AUDIO_BOSS_MONKEY_CHARGE = "boss_monkey_charge";
    static constexpr const char* AUDIO_BOSS_MONKEY_PUNCH = "boss_monkey_punch";
    static constexpr const char* AUDIO_BOSS_MONKEY_ROAR = "boss_monkey_roar";
    static constexpr const char* AUDIO_UNLOCK_DOOR = "door_unlock";
    static constexpr const char* AUDIO_CHEER = "sound_ui_cheer";
    static constexpr const char* AUDIO_BOSS_START = "boss_start";
    static constexpr const char* AUDIO_BOSS_DEAD = "boss_dead";
    static constexpr const char* AUDIO_BOSS_EXPLOSION = "boss_explosion";
    // The numbered hurt sounds are independent constants. Choosing between 1 and 2, and between
    // the female and male pairs, is left to the caller.
    static constexpr const char* AUDIO_FEMALE_HURT_1 = "character_female_hurt_1";
    static constexpr const char* AUDIO_FEMALE_HURT_2 = "character_female_hurt_2";
    static constexpr const char* AUDIO_MALE_HURT_1 = "character_male_hurt_1";
    static constexpr const char* AUDIO_MALE_HURT_2 = "character_male_hurt_2";
    static constexpr const char* AUDIO_ROLL_BOOST = "ui_roll_gacha";
    static constexpr const char* AUDIO_HELICOPTER_DOOR_OPEN = "helicopter_door_open";
    static constexpr const char* AUDIO_HELICOPTER_TAKE_OFF = "helicopter_take_off";
    static constexpr const char* AUDIO_HELICOPTER_START_UP = "helicopter_start_up";
    // The clip name does not mention the helicopter, and its closing 2 is part of the name.
    static constexpr const char* AUDIO_HELICOPTER_EXPLOSION_MULTI = "explosion_multi2";
    static constexpr const char* AUDIO_RELOAD_BULLET = "reload";
    static constexpr const char* AUDIO_ENGINE_LOOP = "engine_loop";
    static constexpr const char* AUDIO_ROCKET_DROP = "rocket_drop";
    static constexpr const char* AUDIO_ROCKET_FIRE = "rocket_fire";
    static constexpr const char* AUDIO_ROCKET_IMPACT = "rocket_impact";
    static constexpr const char* AUDIO_TELEPORT_EXIT = "sfx_teleport_exit_02";
    static constexpr const char* AUDIO_ENEMY_EXPLOSION = "enemy_explode_2";
    // The clip is named after a different event than the constant, so replacing
    // "sfx_perk_selected" also changes what is heard when a room is cleared.
    static constexpr const char* AUDIO_ROOM_CLEAR = "sfx_perk_selected";

    /// Weapon ids offered by the challenge mode's bonus weapon draw after revives, in order.
    static const std::vector<int> BONUS_WEAPON_GACHA;
};

}  // namespace game
