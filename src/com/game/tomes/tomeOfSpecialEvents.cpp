/*
 * Chooses the special event of a turn and turns its id into a record. getSpecialEvent decides
 * whether a draw takes place, drawnEvent rolls against a chance counter kept in the running game,
 * and eventRecord copies the table row into a new record. The counter is the only state that
 * changes between calls; the table is constant. Later rules override earlier ones: a forced id
 * replaces the drawn one, and survival mode replaces both with the normal day.
 */
#include "com/game/tomes/tomeOfSpecialEvents.h"

#include <array>

#include "com/game/misc/GameModes.h"
#include "com/game/misc/MonsterTypes.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SpecialEventRecord.h"
#include "com/twsTools/utils/snippets.h"

namespace {

constexpr int STORM = 5;
constexpr int SNOW = 6;
// The counter stops rising here. At 20 a roll of 1 to 19 strikes, so the chance of a strike is at
// most 19 in 200, or 9.5%.
constexpr int MOST_CHANCE = 20;
constexpr int CHANCE_DIE = 200;
// Ids 4 to 9 are redrawn while monsters may not appear.
constexpr int FIRST_BARRED = 4;
constexpr int LAST_BARRED = 9;

// One row of the table. The rows are filled by position and the last three members have defaults,
// so a row names only what it needs up to its last special value. A monster row therefore has to
// write out false and 0 before its monster, and a storm row stops after the weather.
struct EventEntry {
    const char* name;
    const char* desc;
    const char* effect;
    bool instant = false;
    int weather = 0;
    int monster = 0;
};

// The place of a row is its event id, and nothing in the row repeats it. Rows must stay in the
// order of the SPECIAL_EVENT constants: row 21 is the heist and row 29 the reward. Inserting or
// moving a row would shift the ids of the others. The table is built on the first call and lives
// until the program ends, so the returned reference stays valid.
const std::array<EventEntry, 30>& table() {
    static const std::array<EventEntry, 30> events{{
        {"Normal Day",
         "Another ordinary day dawns over Kessary; the farmers grumble and the crows keep watch.",
         "No special conditions today."},
        {"The Ape Escapes!",
         "A travelling circus lost its star attraction on the mountain road last night. The great ape tore through its cage, flattened the ringmaster's wagon and now lumbers across the provinces in a foul temper.",
         "A giant ape roams the realm.", false, 0, MonsterTypes::GORILLA},
        {"Hundred Year Storm",
         "The old women of the valleys saw it coming in the tea leaves: black clouds roll in from the sea and the rain falls as though the sky means to drown the realm.",
         "The storm holds the realm and every dig ends in mud.", false, STORM},
        {"Arctic Frost",
         "A bitter wind from the northern wastes freezes the rivers solid and turns the fields to iron. Shovels snap on the ground and the soldiers huddle round their fires.",
         "The realm lies under snow and no army can dig.", false, SNOW},
        {"The Golem Stirs",
         "Deep beneath a forgotten hill an ancient stone guardian has woken from its long sleep. The ground shakes with each of its steps as it wanders in search of the masters who made it.",
         "A stone golem roams the realm.", false, 0, MonsterTypes::PLATOS},
        {"Interstellar Visitor",
         "A falling star landed in the marshes with a roar heard in every province. From the smoking crater climbed a two-headed thing of metal that looks upon the realm with two sets of burning eyes.",
         "A metal construct from the stars roams the realm.", false, 0, MonsterTypes::AUTOMATON},
        {"The Great Grifter",
         "A smooth-tongued merchant in a velvet hat has bought up the realm's swords, shields and bowstrings, and now sells them back at a price that would make a dragon blush.",
         "Every troop price and upgrade costs double.", false},
        {"Population Boom",
         "A bumper harvest and a mild winter have filled the villages with eager young folk, all looking for work and most of them happy to carry a spear for a modest wage.",
         "Every troop price and upgrade costs half.", false},
        {"Spawn of the Underworld",
         "A careless sorcerer opened a door that should have stayed shut. Out of it scuttled a beast of many legs and many more teeth, and the sorcerer has not been seen since.",
         "A spider-beast of the underworld roams the realm.", false, 0, MonsterTypes::SHITZURANTULA},
        {"Rampaging Yeti",
         "Driven from the high peaks by hunger, a yeti the size of a barn has come down into the lowlands swinging a club made from a whole pine tree.",
         "A club-wielding yeti roams the realm.", false, 0, MonsterTypes::YETI_PROJECT},
        {"Magical Flux",
         "The ley lines of Kessary twist and tangle, and every spell cast comes out as a puff of purple smoke and a smell of burnt cabbage.",
         "No leader may use powers in battle.", false},
        {"Land of Plenty",
         "The orchards groan, the granaries overflow and the markets ring with coin. Every province sends twice its usual tribute to the treasury.",
         "Province income is doubled.", false},
        {"Land of Blight",
         "A grey rot creeps through the fields and the cattle grow thin. The tax collectors return with half-empty chests and long faces.",
         "Province income is halved.", false},
        {"Labour Dispute",
         "The guild of armourers, fletchers and recruiting sergeants has downed tools over the price of ale, and not one soldier can be signed on until the matter is settled.",
         "No troops can be hired.", false},
        {"Battle Rage",
         "A red comet hangs over the realm and the soldiers swear it fills them with fury. Tavern brawls break out in every garrison and the drill yards run with blood.",
         "Soldiers' blows in battle deal double damage.", false},
        {"Knights of Legend",
         "The bards sing of the heroes of old in every camp, and the armies march with their heads high and their hearts full of songs.",
         "Every change of morale lifts it to the full.", false},
        {"Spilled Pudding",
         "The realm's cooks have ruined the great figgy pudding of the season, and no army in Kessary can think of anything else. Good news cheers nobody and bad news is doubly bitter.",
         "Morale gains become losses and every loss is doubled.", false},
        {"The Broken Gauntlet",
         "On this day long ago the great arena fell in upon its crowd. The lords of Kessary close the lists in memory of the dead, and no trumpet calls the champions.",
         "No tournament is held.", false},
        {"Festival of Champions",
         "The heralds announce a festival of the arena's legendary champions, and the tournament masters promise a heavier purse to every victor of the lists.",
         "Tournament victories are said to pay double gold.", false},
        {"Edict of Chivalry",
         "The old edict of chivalry is read aloud in every hall: no lord of honour may refuse the call of the lists when the tournament comes.",
         "The tournament starts at once and every lord attends.", false},
        {"The Morningstar's Drill",
         "Sir Magnus of the Morningstar, the most feared drill master in living memory, has come out of retirement and trains any army that will feed him.",
         "Troop upgrades and the colossus cost half.", false},
        {"Midnight Heist",
         "A band of thieves crept past the guards in the dead of night and carried off a great part of your treasury. Only a single muddy footprint remains.",
         "Half of your gold is stolen.", true},
        {"The Deserters",
         "Fed up with cold rations and wet boots, your soldiers slipped away from camp in the night, taking the last of the bread with them.",
         "Your whole army deserts.", true},
        {"Drums of War",
         "The war drums beat in every castle of the realm. Old treaties burn in the hearths and every lord now counts you among his enemies.",
         "Every other leader becomes your enemy.", true},
        {"The Mutineers",
         "A few loud-mouthed soldiers stirred up trouble over their pay. They were thrown out of camp, and the rest of the army demands its wages all over again.",
         "You lose 3 soldiers and pay your army again.", true},
        {"Mysterious Benefactor",
         "A hooded stranger left a heavy chest at the gates of your stronghold with a note that read only \"For the cause\".",
         "Your gold is doubled.", true},
        {"The Green Promise",
         "The druids of the old groves have won a solemn promise from every lord: not one stone shall be laid upon another until the spirits of the land are appeased.",
         "No province can be improved.", false},
        {"Tremors",
         "The earth shook from one end of the realm to the other, turning the soil and uncovering things long buried.",
         "Every province may be dug again.", true},
        {"Raiding Hordes",
         "Raiders from beyond the borders swept through the open provinces, burning mills and carrying off whatever could be carried.",
         "Every province but a stronghold loses its improvement and half its value.", true},
        {"Rewards From Beyond",
         "Word of your deeds has travelled far, and a band of seasoned fighters arrives at your camp ready to march under your banner.",
         "Ten soldiers join your army.", true},
    }};
    return events;
}

// The chance counter of the running game rises with every draw; a strike
// resets it and picks an id of the table.
int drawnEvent(GameDataObject& game) {
    // The counter rises before the roll, so a draw just after a strike is made with 2, not 1.
    if (game.specialChance < MOST_CHANCE) ++game.specialChance;
    // A strike needs a roll below the counter, not equal to it. With the counter at 2 only a roll
    // of 1 strikes, 1 in 200; with 11 it is 10 in 200, or 5%. No strike gives id 0, and the raised
    // counter carries over to the next draw.
    if (snippets::randomBetween(1, CHANCE_DIE) >= game.specialChance) return 0;
    // The reset comes before the id is known, so a strike that picks id 0 also uses up the chance
    // built so far and still gives a normal day.
    game.specialChance = 1;
    // The draw covers 0 to 28, which is 29 ids. Id 29 is in the table but can only come from a
    // forced event.
    int id = snippets::randomBetween(0, tomeOfSpecialEvents::maxEvents);
    // The campaign keeps its alliances; a redraw below is taken as it comes.
    if (RunningGame::gameMode() == GameModes::CAMPAIGN &&
        id == tomeOfSpecialEvents::SPECIAL_EVENT_DRUMS_OF_WAR) {
        // Id 23 becomes 11 here. This branch skips the monster check below, which loses nothing
        // because 11 is outside the barred range.
        id = tomeOfSpecialEvents::SPECIAL_EVENT_LAND_OF_PLENTY;
    } else if (id != 0 && (!game.monstersExist || game.monsterCannotAppearAnymore)) {
        // The first id is kept unless it is barred. The loop is sure to end in practice, since 23
        // of the 29 ids lie outside 4 to 9. A redraw may also come out as 0 and give a normal day.
        while (id >= FIRST_BARRED && id <= LAST_BARRED)
            id = snippets::randomBetween(0, tomeOfSpecialEvents::maxEvents);
    }
    return id;
}

} // namespace

// Used for drawn, forced and directly requested ids alike, so the range check here is the one that
// protects the table.
std::shared_ptr<SpecialEventRecord> tomeOfSpecialEvents::eventRecord(int eventNumber) {
    const auto& events = table();
    // The id itself is corrected, not just the row. A request for 30 or -1 gives a record whose
    // eventNumber is 0, so the number and the texts agree.
    if (eventNumber < 0 || eventNumber >= static_cast<int>(events.size())) eventNumber = 0;
    const EventEntry& e = events[static_cast<std::size_t>(eventNumber)];
    // Each call makes its own record, so a caller may change it without touching the table or
    // another caller's record.
    auto r = std::make_shared<SpecialEventRecord>();
    r->eventNumber = eventNumber;
    r->eventName = e.name;
    r->eventDesc = e.desc;
    r->eventEffect = e.effect;
    r->instantEvent = e.instant;
    r->changeWeather = e.weather;
    r->createMonster = e.monster;
    return r;
}

std::shared_ptr<SpecialEventRecord> tomeOfSpecialEvents::getSpecialEvent(bool doRandom, int forceEvent) {
    int id = 0;
    GameDataObject* game = RunningGame::game();
    // The tests run from left to right, so the day is read only when a game exists. If one of them
    // fails, no draw is made, the counter stays as it was and forceEvent is ignored.
    if (doRandom && game && game->currentDay > 1) {
        // The draw is made even when an event is forced, so the counter still rises or resets as
        // on any other turn.
        id = drawnEvent(*game);
        // A forced id skips the campaign and monster rules of the draw. Forcing 29 on day 5 gives
        // the reward whatever was drawn, and forcing an id outside the table ends as the normal
        // day in eventRecord.
        if (forceEvent != 0) id = forceEvent;
    }
    // Checked last so that it also cancels a forced event. The counter may already have moved by
    // then.
    if (RunningGame::gameMode() == GameModes::SURVIVAL) id = 0;
    return eventRecord(id);
}
