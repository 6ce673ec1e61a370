/*
 * Fills a spell record from a power's number and its level. getSpellDetails works out two amounts,
 * and getSpell stores them and hands the same pair to textsOf, so the figures in a description
 * match those in the record. What the two amounts mean depends on the power. The wording and the
 * formulas sit in separate switches, so a change to one power usually touches both.
 */
#include "com/game/tomes/tomeOfSpells.h"

#include <string>

#include "com/game/misc/Buttons.h"
#include "com/twsTools/utils/UNumber.h"

namespace {

// Turns the amount into a string before any joining. Adding a bare int to a quoted literal would
// move a pointer instead of building text.
std::string num(int n) {
    return UNumber::toString(n);
}

// The texts of one power; the description is built from its two amounts.
struct SpellTexts {
    // The returns in textsOf fill these members by position, so their order must not change.
    std::string name;
    int icon;
    std::string desc;
    std::string flavour;
};

// Here a is the first amount and b the second, as getSpellDetails returns them. A number without
// its own case falls into the Mass Heal texts, so the caller has to turn away unknown numbers
// first.
SpellTexts textsOf(int spellNumber, int a, int b) {
    switch (spellNumber) {
    case tomeOfSpells::MERCANTILE:
        return {
            "Mercantile", Buttons::BUTTON_MERCANTILE,
            num(a) + "% discount on all transactions when buying your army.",
            "Every blade has a price, and a shrewd lord never pays the first one asked. The merchants of the realm fear your ledger more than your sword."};
    case tomeOfSpells::ARMOURER:
        return {
            "Armourer", Buttons::BUTTON_ARMOURER,
            "+" + num(a) + " health bonus to all soldiers in your army.",
            "Good steel and better rivets. Your soldiers march in plate that has turned aside more blows than any priest's blessing."};
    case tomeOfSpells::WEAPONSMITH:
        return {
            "Weaponsmith", Buttons::BUTTON_WEAPONSMITH,
            "+" + num(a) + " damage bonus to all soldiers in your army.",
            "A keen edge settles an argument quickly. Your smiths hammer through the night so that every blade bites deeper by morning."};
    case tomeOfSpells::OFFENSIVE_TACTICS:
        return {
            "Battle Tactics", Buttons::BUTTON_OFFENSIVE_TACTICS,
            "+" + num(a) + " attack bonus to all soldiers in your army.",
            "Victory favours the lord who strikes where the foe is weakest. Drill your soldiers until every charge lands like a hammer."};
    // The automatic damage share in brackets is fixed wording, here and in the other powers that
    // mention one. It does not come from the amounts and does not change with the level.
    case tomeOfSpells::SUMMON_CRITTERS:
        return {
            "Call Critters", Buttons::BUTTON_SUMMON_CRITTERS,
            num(a) + "% chance of " + num(b) + " damage to foes. (Auto 20% damage to leader / colossus)",
            "Rats from the cellars, wasps from the hedgerows and worse things from the marsh answer your call. The enemy is soon too busy scratching to fight."};
    case tomeOfSpells::WAR_DRUMS:
        return {
            "War Drums", Buttons::BUTTON_WAR_DRUMS,
            "Drums to boost morale by " + num(a) + ". Has a " + num(b) + "% chance to cause fear.",
            "The drums roll and your soldiers' hearts beat with them. Across the field the enemy hears them too, and some remember urgent business at home."};
    case tomeOfSpells::DEFENSIVE_TACTICS:
        return {
            "Defender", Buttons::BUTTON_DEFENSIVE_TACTICS,
            "+" + num(a) + " defence bonus to all soldiers in your army.",
            "Shields locked, feet planted, not one step back. A wall of soldiers is harder to breach than a wall of stone, and far more stubborn."};
    case tomeOfSpells::RAISE_DEAD:
        return {
            "Raise The Dead", Buttons::BUTTON_RAISE_DEAD,
            "Resurrects " + num(a) + " dead soldiers as ghostly warriors.",
            "Death is no discharge in the Imperium. The fallen rise once more, grey and silent, to finish the fight they began."};
    case tomeOfSpells::LEADERSHIP:
        return {
            "Lion Heart", Buttons::BUTTON_LEADERSHIP,
            "A powerful speech that boosts your army's morale by " + num(a) + ".",
            "Stand in the stirrups and speak of glory, of home and of plunder. After words like these even the meekest recruit would charge a dragon."};
    case tomeOfSpells::AIRSTRIKE:
        return {
            "Airstrike", Buttons::BUTTON_AIRSTRIKE,
            num(a) + "% chance of " + num(b) +
                " damage. Damages castle. (Auto 33% damage to leader / colossus)",
            "Griffin riders wheel above the field and let fall their cargo of stones and fury. Castle walls crack, and so does the enemy's nerve."};
    case tomeOfSpells::ARCHERY:
        return {
            "Archery", Buttons::BUTTON_ARCHERY,
            "Improves your ranged troops attacks by " + num(a) + " and damage by " + num(b) + ".",
            "A volley darkens the sky and the enemy looks up just once. Your archers practise from dawn to dusk, and it shows."};
    case tomeOfSpells::CAUSE_FEAR:
        return {
            "Cause Fear", Buttons::BUTTON_CAUSE_FEAR,
            num(a) + "% chance of foes fleeing the battle. (Leaders and colossus are immune)",
            "Whispered names, cold breath on the neck, a shadow that does not match its owner. Brave men drop their spears and run for their mothers."};
    // Only the first amount is shown. The second, 10 plus the level, reaches the record without
    // appearing in the text.
    case tomeOfSpells::ARCHAEOLOGY:
        return {
            "Archaeology", Buttons::BUTTON_ARCHAEOLOGY,
            "Improves your chances of finding better treasure while digging by " + num(a) + "%",
            "The realm is built on the bones of older kingdoms, and older kingdoms buried their gold. You know exactly where to dig."};
    case tomeOfSpells::SIEGE_MASTERY:
        return {
            "Siegemaster", Buttons::BUTTON_SIEGE_MASTER,
            "+" + num(a) + " wall strength to your castle and +" + num(b) + " damage to your catapults.",
            "Every wall has a weakness, and you have made a study of them all. Your engineers boast that no keep stands longer than a fortnight."};
    case tomeOfSpells::CALL_LIGHTNING:
        return {
            "Lightning Storm", Buttons::BUTTON_CALL_LIGHTNING,
            num(a) + "% chance of " + num(b) + " damage to foes. (Auto 20% damage to leader / colossus)",
            "The heavens split and the storm obeys your outstretched hand. Armour is a poor friend when the sky itself takes aim."};
    case tomeOfSpells::IRON_GAUNTLETS:
        return {
            "Iron Gauntlets", Buttons::BUTTON_IRON_GAUNTLETS,
            num(a) + "% chance of " + num(b) + " damage. (Auto 25% damage to leader / colossus)",
            "Great fists of enchanted iron fall out of a clear sky and pound the enemy flat. The Iron Republic calls it diplomacy."};
    // The first amount is 100 at every level, so the text shows only the second, the share of
    // injured troops healed.
    default: // MASS_HEAL
        return {
            "Mass Heal", Buttons::BUTTON_MASS_HEAL,
            "Fully heals " + num(b) +
                "% of your army's injured troops. (Auto heals 50% of leader / colossus)",
            "A hymn rises over the battlefield and wounds close as the notes fall. The injured stand again, astonished, and reach for their swords."};
    }
}

// Lists the powers that get the castInBattle mark. Lion Heart and Airstrike are not among them,
// because getSpell marks those two through castInBattleOnly instead.
bool castInBattle(int spellNumber) {
    switch (spellNumber) {
    case tomeOfSpells::SUMMON_CRITTERS:
    case tomeOfSpells::WAR_DRUMS:
    case tomeOfSpells::RAISE_DEAD:
    case tomeOfSpells::CAUSE_FEAR:
    case tomeOfSpells::CALL_LIGHTNING:
    case tomeOfSpells::IRON_GAUNTLETS:
    case tomeOfSpells::MASS_HEAL:
        return true;
    default:
        return false;
    }
}

} // namespace

// The level is used as given, with no range check: level 0 yields the base values, such as 55 and
// 3 for Call Critters. A number without a case yields two zeros.
tomeOfSpells::SpellDetails tomeOfSpells::getSpellDetails(int spellNumber, int sLevel) {
    const int l = sLevel;
    // The same level as a double, for the formulas with fractions that are rounded at the end.
    const double ld = sLevel;
    switch (spellNumber) {
    case MERCANTILE:
        return {10 * l, 0};
    case ARMOURER:
    case WEAPONSMITH:
    case OFFENSIVE_TACTICS:
    case DEFENSIVE_TACTICS:
        return {l, 0};
    // Level 3 gives a 55 + 15 = 70% chance and 3 + 3 = 6 damage.
    case SUMMON_CRITTERS:
        return {55 + 5 * l, UNumber::roundToInt(3 + ld)};
    // Level 2 gives 50 morale and a 30% chance of fear.
    case WAR_DRUMS:
        return {30 + 10 * l, 20 + 5 * l};
    case RAISE_DEAD:
        return {10 * l, 0};
    case LEADERSHIP:
        return {40 + 20 * l, 0};
    // Level 3 gives 45% and 4 + 5.25 = 9.25, rounded to 9 damage.
    case AIRSTRIKE:
        return {30 + 5 * l, UNumber::roundToInt(4 + 1.75 * ld)};
    case ARCHERY:
        return {l, 2 * l};
    // Level 3 gives 18 + 24 = 42%.
    case CAUSE_FEAR:
        return {18 + 8 * l, 0};
    case ARCHAEOLOGY:
        return {10 * l, 10 + l};
    case SIEGE_MASTERY:
        return {50 * l, 40 * l};
    // Level 3 gives 57% and 3 + 3.9 = 6.9, rounded to 7 damage.
    case CALL_LIGHTNING:
        return {33 + 8 * l, UNumber::roundToInt(3 + 1.3 * ld)};
    // Level 3 gives 55% and 2.5 + 5.25 = 7.75, rounded to 8 damage.
    case IRON_GAUNTLETS:
        return {40 + 5 * l, UNumber::roundToInt(2.5 + 1.75 * ld)};
    // Level 1 heals a quarter of the injured and level 4 all of them.
    case MASS_HEAL:
        return {100, 25 * l};
    default:
        return {0, 0};
    }
}

// Writes into the caller's record instead of making a new one, so fields not assigned here keep
// their old values.
void tomeOfSpells::getSpell(SpellRecord& sObj, int spellNumber, int sLevel) {
    sObj.spellLevel = sLevel;
    sObj.spellNumber = spellNumber;
    // Cleared before the range check, so an unknown number leaves the record marked as not
    // castable in battle.
    sObj.castInBattle = false;
    sObj.essenceCost = ESSENCE_COST;

    const SpellDetails amounts = getSpellDetails(spellNumber, sLevel);
    // These two fields hold the amounts whatever they stand for. For War Drums, hitChance is the
    // morale boost and damage the chance of fear.
    sObj.hitChance = amounts[0];
    sObj.damage = amounts[1];

    // For a number out of range the name, icon and texts stay as the caller had them, while the
    // level, number, cost and amounts are already written. The return also keeps such numbers away
    // from the default case of textsOf.
    if (spellNumber < 0 || spellNumber > maxSpells) return;

    SpellTexts texts = textsOf(spellNumber, amounts[0], amounts[1]);
    // The local texts are not needed again, so their strings are moved rather than copied.
    sObj.spellName = std::move(texts.name);
    sObj.iconName = texts.icon;
    sObj.spellDesc = std::move(texts.desc);
    sObj.spellFlavour = std::move(texts.flavour);
    sObj.castInBattle = castInBattle(spellNumber);
    if (spellNumber == LEADERSHIP || spellNumber == AIRSTRIKE) sObj.castInBattleOnly = true;
}
