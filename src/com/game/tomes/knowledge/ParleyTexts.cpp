/*
 * Looks up what two leaders say to each other in a parley, by the number of the acting leader and
 * of the leader met. The lines sit in a map of rows, and each row is a fixed array of nine cells
 * that small helpers keep short to write. A request enters through cell(), which finds the row,
 * turns the second number into an array position and falls back to a shared default cell when
 * either step fails. The kind stored in a cell tells the reader which of its pairs of speeches are
 * filled. The table is built once, on first use.
 */
#include "com/game/tomes/knowledge/ParleyTexts.h"

#include <array>
#include <map>

namespace {

using Cell = ParleyTexts::Cell;
using Kind = ParleyTexts::CellKind;

// Columns: leader met 1, 2, 3, 4, 5 or 6, 7, 8, 9, 10.
using Row = std::array<Cell, 9>;

// Builds a cell for a pairing that can go two ways, a peaceful request for passage or a threat.
// Each argument is a whole exchange, speech first and reply second. For row 1 against leader 2 the
// friendly pair opens with "Little king Lionel" and the hostile one with "Lionel! Arglaxx smells
// your fear". Nothing is chosen here: both pairs are stored, and the kind tells the reader of the
// cell that there are two to choose from.
Cell fh(ParleySpeeches friendly, ParleySpeeches hostile) {
    // The values fill the members of Cell by position, kind first. Both pairs have the same type,
    // so swapping them would still compile and would put the threats where the peaceful words
    // belong. The last slot can hold a third pair and stays blank here; the one cell that fills
    // it, row 8 against leader 4, is therefore written out as a Cell in the table and does not use
    // this helper.
    return {Kind::FriendlyHostile, friendly, hostile, {}};
}
// Builds a cell for a pairing with a single exchange, without friendly and hostile versions. The
// table uses it only where leader 10 takes part: the other seven rows end with such a cell, and
// row 10 itself has two versions just for leaders 1 and 4.
Cell one(ParleySpeeches pair) {
    // The pair goes into the slot that fh() uses for the friendly one, so whoever reads a cell has
    // to look at the kind first. Under Single that slot can hold a plain threat, as in "Antares,
    // bag of bones!".
    return {Kind::Single, pair, {}, {}};
}
// Builds a cell for a pairing that has nothing to say. It fills the diagonal, where a leader would
// meet himself, such as row 7 against leader 7, and also the shared column of leaders 5 and 6 in
// rows 4, 7 and 9. It still counts as an entry that was found, so cell() returns it as it is.
Cell empty() {
    // The kind carries the meaning. The blank strings give empty text to a reader who takes the
    // first pair without checking the kind, and since a pair has a fixed size of two, indexes 0
    // and 1 both exist.
    return {Kind::Empty, {"", ""}, {}, {}};
}
// Builds a cell that speaks the stock exchange of defaultPair in place of lines written for the
// pairing. It serves two places: the shared column of leaders 5 and 6 in rows 1, 2, 3, 8 and 10,
// and the fallback that cell() returns for numbers the table does not cover. Both therefore give
// the same text and the same kind.
Cell dflt() {
    // defaultPair is read at the moment of the call, so it has to be initialised by then. The
    // table and the fallback are both built inside functions, which puts this read off until the
    // first request for a cell.
    return {Kind::Default, ParleyTexts::defaultPair, {}, {}};
}

// Holds all the exchanges, keyed by the number of the acting leader. The keys are 1 to 4 and 7 to
// 10: leaders 5 and 6 have no row, so as acting leaders they get the fallback in cell(), while as
// leaders met they share one column. Direction matters: row 1 against leader 2 is Arglaxx
// addressing Lionel, row 2 against leader 1 is Lionel addressing Arglaxx in other words. A new
// acting leader needs just a new row, but a new leader to meet needs a wider Row, one more cell in
// each row and a change in columnIndex().
const std::map<int, Row>& rows() {
    // Cells are matched to leaders by position alone, so leaving one out would give the later
    // leaders their neighbour's lines. The compiler joins neighbouring string literals without
    // adding a space, so a speech broken over several lines carries its blank inside the quotes.
    // The comma between speech and reply matters for the same reason: without it the two would
    // merge into one string and the reply would be empty. As a local static the table is built
    // exactly once, even if several threads make the first call together.
    static const std::map<int, Row> table{
        {1,
         {
             empty(),
             fh({"Little king Lionel, the Beast Force wants to pass through your pretty fields. Let us by "
                 "and we eat "
                 "nobody. Today.",
                 "Pass then, Arglaxx, and keep your paws off my granaries. My archers will be counting every "
                 "one of "
                 "your apes."},
                {"Lionel! Arglaxx smells your fear from here. Your crown will make a fine bowl for my "
                 "supper.",
                 "Come and take it, beast. Phaetor has tamed wilder things than you."}),
             fh({"Tin-skin Helmguard, Arglaxx needs your roads. Open your gates and the Beast Force marches "
                 "past your "
                 "iron walls.",
                 "The Republic grants passage for three days, Arglaxx. On the fourth my gates close, with or "
                 "without "
                 "your tail outside."},
                {"Helmguard, Arglaxx will crack open your Republic like a clam and lick out the soft bits!",
                 "Iron does not crack, ape. Sharpen your teeth on my shield wall and see."}),
             fh({"He Chaos, you are nearly as wicked as Arglaxx. Let my apes through and we will bite your "
                 "enemies, "
                 "not you.",
                 "Pass, beast, and be quick about it. My Legion does not like the smell."},
                {"He Chaos! Your shiny Legion is only more meat for the Beast Force to chew.",
                 "Chew on this, animal. The Legion of H has broken bigger jaws than yours."}),
             dflt(),
             fh({"Bors the Mighty, you are hairy and loud like an ape. Arglaxx likes you. Let the Beast "
                 "Force cross "
                 "your snows.",
                 "Cross, then, monkey lord, but if your beasts eat one of my goats, I eat one of your "
                 "beasts."},
                {"Frozen Bors! Arglaxx will wear your beard as a scarf through the winter.",
                 "Ha! Come pluck it, little ape. The Sons of Frost have skinned fiercer hides than yours."}),
             fh({"Holy man Belgrave, Arglaxx begs nothing. But Arglaxx asks, very nicely, to walk through "
                 "your church "
                 "lands.",
                 "The Church forgives much, even you, Arglaxx. Walk through in peace, and touch no chapel on "
                 "the way."},
                {"Belgrave, pray to your gods now. Arglaxx comes to smash your temples and scatter your "
                 "monks!",
                 "My faith is a fortress, beast. You will break your knuckles on it long before it falls."}),
             fh({"Wolfgang, clever little baron. Arglaxx will pay you in bananas if the Beast Force may "
                 "cross your "
                 "Free States.",
                 "Bananas do not pay my regulators, Arglaxx. Cross if you must, but gold would have bought "
                 "you a "
                 "smile."},
                {"Sneaky Wolfgang, all your tricks will not save your Free States from the Beast Force!",
                 "I have tricks enough for a hundred apes, Arglaxx. Come and count them the hard way."}),
             one({"Antares, bag of bones! Arglaxx does not fear your dead. Bones are for chewing!",
                  "Chew well, beast. Every ape that falls here rises again to march for the Death "
                  "Imperium."}),
         }},
        {2,
         {
             fh({"Arglaxx, I seek no quarrel today. Grant my army passage through your lands and Phaetor "
                 "will leave "
                 "your dens in peace.",
                 "Arglaxx lets the little king pass. But Arglaxx is watching, and Arglaxx is always hungry."},
                {"Arglaxx, your beasts have ravaged these lands long enough. In the name of Phaetor, I will "
                 "end your "
                 "savagery here.",
                 "Talk, talk, talk! Arglaxx will eat your words and then eat your horse."}),
             empty(),
             fh({"Chancellor Helmguard, let us be sensible neighbours. Open your borders to Phaetor and you "
                 "shall "
                 "have my friendship.",
                 "Friendship is a fine word, Lionel. The Republic prefers a treaty, but pass for now and "
                 "mind the "
                 "tolls."},
                {"Helmguard, your Republic has hidden behind its walls too long. Phaetor comes to tear them "
                 "down.",
                 "Then bring a great many ladders, Lionel. Iron walls are taller than royal pride."}),
             fh({"He Chaos, I despise your cause, but my quarrel lies elsewhere today. Let my army pass "
                 "unhindered.",
                 "The Legion permits it, little king. Walk softly, for every one of my soldiers will be "
                 "sharpening "
                 "his blade."},
                {"He Chaos, tyrant of the Legion, your cruelty ends today. Phaetor rides against you!",
                 "Ride, then, Lionel. The Legion of H will teach your knights how an empire is built."}),
             dflt(),
             fh({"Bors the Mighty, you are a hard man but an honest one. Will you let the armies of Phaetor "
                 "cross "
                 "your lands?",
                 "Ha! Honest, he says. Cross then, southern king, but leave a barrel of ale at every "
                 "village."},
                {"Bors, your raiders have burned my villages for the last time. Face the justice of Phaetor!",
                 "Justice! The Sons of Frost know only the justice of the axe, king. Come and taste it."}),
             fh({"Sir Belgrave, old friend, the Church and the Crown have always stood together. May my army "
                 "cross "
                 "your holy lands?",
                 "Gladly, Your Majesty. Go with the blessing of the Church, and mind the pilgrims on the "
                 "road."},
                {"Belgrave, your Church grows too proud for a house of prayer. Phaetor will humble it.",
                 "Pride? I serve a higher throne than yours, Lionel. Heaven will judge which of us was "
                 "proud."}),
             fh({"Baron Wolfgang, we are both honest rulers, or so we claim. Will you open your borders to "
                 "Phaetor?",
                 "For you, Lionel, the borders are open. The tolls, however, are not negotiable."},
                {"Wolfgang, your schemes have gone too far. The Kingdom of Phaetor will set the Free States "
                 "straight.",
                 "Straight? My dear king, Braxis has never been straight a day in its life. Come and try."}),
             one({"Antares, foul lord of the dead, the living will not bow to you. Phaetor stands against "
                  "your "
                  "Imperium!",
                  "Stand as long as you like, Lionel. Kneel or fall, your knights will serve me in the "
                  "end."}),
         }},
        {3,
         {
             fh({"Arglaxx, the Republic has business on the far side of your lands. Let us pass and we will "
                 "not "
                 "trouble your beasts.",
                 "Iron men taste bad anyway. Pass, tin-skin, before Arglaxx changes his mind."},
                {"Arglaxx, your raids cost the Republic dearly. Today we settle the account in iron.",
                 "Arglaxx does not do sums! Arglaxx smashes!"}),
             fh({"King Lionel, the Republic requests passage through Phaetor. We will pay for every loaf our "
                 "soldiers "
                 "eat.",
                 "A fair offer, Helmguard. Pass, and may your coin be as good as your word."},
                {"Lionel, your crown means nothing to the Republic. These lands will be better governed by "
                 "us.",
                 "Governed by ledgers and iron? My people deserve better than that, Helmguard. To arms!"}),
             empty(),
             fh({"He Chaos, the Republic has no love for you, but war is bad for trade. Open your borders "
                 "and we "
                 "shall pass quietly.",
                 "Quietly is wise, Helmguard. The Legion lets you by. This time."},
                {"He Chaos, your Legion is a plague upon the realm. The Iron Republic will cure it.",
                 "Cure? The only cure the Legion knows is the sword, Helmguard, and we have plenty."}),
             dflt(),
             fh({"Bors, the Republic has need of your mountain passes. Grant us leave and we will forge you "
                 "a new "
                 "axe.",
                 "A new axe, you say? Done, iron man. Pass, and make it a big one."},
                {"Bors, your barbarians have raided our foundries once too often. Today the Republic strikes "
                 "back.",
                 "The Sons of Frost laugh at your iron toys, Helmguard. Come and see how they melt."}),
             fh({"Sir Belgrave, the Republic asks passage through the Church lands. We shall not disturb "
                 "your "
                 "prayers.",
                 "Pass then, Helmguard, and perhaps say a prayer of your own. Your Republic needs one."},
                {"Belgrave, the Republic has no use for your sermons. Step aside or be moved aside.",
                 "You cannot move faith with iron, Helmguard. But you are welcome to try."}),
             fh({"Baron Wolfgang, the Republic proposes a simple treaty: open borders, no surprises. Do we "
                 "have an "
                 "accord?",
                 "An accord, Helmguard! Though I cannot promise no surprises. Surprises are rather my "
                 "trade."},
                {"Wolfgang, your smugglers have bled the Republic dry. The Free States will answer for it.",
                 "Smugglers? I call them free traders. And they are quite handy with a blade, Helmguard."}),
             one({"Antares, the Republic will not be conquered by corpses. Turn back or be broken.",
                  "Iron rusts, Helmguard, and the dead are very patient. Your Republic will be mine."}),
         }},
        {4,
         {
             fh({"Arglaxx, beast, the Legion marches through your wilderness. Stand aside and I may leave "
                 "your lair "
                 "standing.",
                 "The Legion may pass. But the Legion leaves no food behind, or Arglaxx bites."},
                {"Arglaxx, your beasts will make fine slaves for the galleys of the Legion. Kneel!",
                 "Arglaxx kneels to nobody! Arglaxx will make a hat from your helmet!"}),
             fh({"Lionel, I have no time to crush you today. Let my Legion pass and you may keep your little "
                 "throne "
                 "a while longer.",
                 "My throne is not yours to grant, He Chaos. Pass quickly, and be gone from Phaetor by "
                 "nightfall."},
                {"Lionel, your kingdom of farmers will burn before the might of the Legion of H!",
                 "Phaetor has farmers, He Chaos, and farmers have pitchforks. You will find them very "
                 "sharp."}),
             fh({"Helmguard, your Republic and my Legion need not quarrel today. Open your borders.",
                 "Today, the Republic agrees. Tomorrow, we shall see, He Chaos."},
                {"Helmguard, your iron walls will make fine chains for your people. The Legion comes!",
                 "Come, then. Iron walls also make fine tombs for tyrants."}),
             empty(),
             empty(),
             fh({"Bors, your barbarians fight like lions. Let the Legion pass and I may hire a few.",
                 "Hire? The Sons of Frost serve no man. But pass, He Chaos, I have other skulls to crack."},
                {"Bors, the Legion will drag your barbarians south in chains to fill my arenas!",
                 "Chains break, He Chaos, and so do legionnaires. Come north and bleed."}),
             fh({"Belgrave, priest, let the Legion pass, and I will leave your churches unburned. For now.",
                 "Such mercy. Pass, He Chaos, and may your conscience find you on the road."},
                {"Belgrave, your Church will kneel to the Legion of H, or it will burn!",
                 "The Church has outlived a hundred tyrants, He Chaos. You will be one more."}),
             fh({"Wolfgang, your Free States are free only because I allow it. Open your borders to the "
                 "Legion.",
                 "How generous of you. The borders are open, He Chaos, but do wipe your boots."},
                {"Wolfgang, the Legion will put an end to your Free States and your foolish freedom!",
                 "Freedom is never foolish, He Chaos. Though you may find it very stubborn."}),
             one({"Antares, the Legion of H bows to no corpse emperor. Your Imperium ends here!",
                  "Bold words from a man with a pulse. Your Legion will make a splendid army of the dead."}),
         }},
        {7,
         {
             fh({"Arglaxx, you hairy devil! Bors likes a good brawl, but not today. Let the Sons of Frost "
                 "pass.",
                 "Bors is loud like Arglaxx. Arglaxx lets Bors pass. Do not steal the bananas."},
                {"Arglaxx! Your apes will make fine rugs for the long halls of the north!",
                 "Arglaxx will use your beard to clean his teeth, snowman!"}),
             fh({"King Lionel, Bors needs to march through your soft green lands. Let us pass and we break "
                 "nothing. "
                 "Much.",
                 "Pass then, Bors, and I will hold you to that much. Phaetor is watching."},
                {"Lionel! Bors has come for your gold, your ale and your crown. In that order!",
                 "You will have none of them, barbarian. Phaetor will send you home in a sack."}),
             fh({"Helmguard, iron man! The Sons of Frost need your roads. Open up and Bors will drink to "
                 "your "
                 "health.",
                 "Drink quietly then, Bors. The Republic grants passage, but we count our silverware."},
                {"Helmguard, Bors will smash your iron walls with his bare hands!",
                 "Then Bors will have very sore hands. The Republic stands ready."}),
             fh({"He Chaos, Bors does not like you. But Bors has a longer road today. Let us through.",
                 "Through, then, barbarian, and do not linger. My Legion is easily provoked."},
                {"He Chaos, Bors has broken legions for breakfast. You look like a tasty one!",
                 "The Legion of H is no breakfast, barbarian. It is your last supper."}),
             empty(),
             empty(),
             fh({"Sir Belgrave, holy man! Bors respects a man who fights for his gods. Will you let the Sons "
                 "of "
                 "Frost pass?",
                 "Pass in peace, Bors. And perhaps, on the road, you might find a god of your own."},
                {"Belgrave, your prayers will not stop the axes of the north!",
                 "My prayers have stopped worse than axes, Bors. Come and see."}),
             fh({"Baron Wolfgang, you talk too much, but Bors likes you. Let the Sons of Frost cross your "
                 "lands.",
                 "For you, Bors, the roads are open. Try not to start any fights in the taverns."},
                {"Wolfgang, little baron, the Sons of Frost come to plunder your Free States!",
                 "Plunder? You will find my coffers empty and my crossbows full, Bors."}),
             one({"Antares, ghost lord, Bors is not afraid of your dead things! Come and fight!",
                  "Fear is not required, Bors. Only your corpse, which I shall take in good time."}),
         }},
        {8,
         {
             fh({"Arglaxx, even the beasts of the field deserve mercy. Let the Templars pass and no blood "
                 "will be "
                 "spilled.",
                 "Arglaxx does not want mercy. But Arglaxx lets the holy man pass. Go quickly."},
                {"Arglaxx, savage of the wastes, the Church will cleanse the realm of your beasts!",
                 "Cleanse? Arglaxx has never had a bath and never will! Come and try, holy man!"}),
             fh({"Your Majesty, the Templars march in a holy cause. We ask to cross Phaetor in peace.",
                 "The Church is always welcome in Phaetor, Sir Belgrave. Pass with my blessing, and a few of "
                 "my "
                 "knights."},
                {"Lionel, your kingdom has strayed from the light. The Church must correct it.",
                 "Strayed? Phaetor has kept the faith longer than your order has existed, Belgrave. Stand "
                 "aside."}),
             fh({"Helmguard, the Church asks passage through your Republic. We shall bless your foundries as "
                 "we go.",
                 "Keep your blessings, Belgrave, and take your passage. The Republic runs on coal, not "
                 "prayers."},
                {"Helmguard, your godless Republic will bow before the Templar Church!",
                 "The Republic bows to reason, Belgrave. And reason says your army is smaller."}),
             Cell{Kind::FriendlyHostile,
                  {"He Chaos, though your soul is black, the Church does not seek war today. Let us pass.",
                   "Pass, priest. But pray hard, for the Legion will remember your face."},
                  {"He Chaos, demon of the Legion, the Templars have come to purge your evil from this land!",
                   "Purge me? Ha! I shall hang your Templars from the walls of my citadel, Belgrave!"},
                  {"He Chaos, repent your sins or face the wrath of the Templar Church!",
                   "Repent? I have not yet finished sinning, priest. Draw your sword."}},
             dflt(),
             fh({"Bors, you are a heathen, but an honourable one. Let the Church pass through your lands.",
                 "Bors does not pray, but Bors respects. Pass, holy man, and take your hymns with you."},
                {"Bors, the Church will bring the light to your dark and frozen halls!",
                 "We have enough light in the north, Belgrave. What we lack is priests to throw in the "
                 "snow."}),
             empty(),
             fh({"Baron Wolfgang, the Templars seek safe passage. We trust in your good nature.",
                 "Trust is a rare coin in Braxis, Sir Belgrave. But for the Church, I will make change. Pass "
                 "freely."},
                {"Wolfgang, your trickery and greed offend the Church. Prepare to be judged!",
                 "Judged? By a man who has never played a hand of cards? I like my odds, Belgrave."}),
             one({"Antares, abomination of the grave, the Church will lay your legions to rest forever!",
                  "Your prayers are music to me, Belgrave. I so enjoy the sound of hope before it breaks."}),
         }},
        {9,
         {
             fh({"Arglaxx, my furry friend, what would you say to letting my army through? I hear you like "
                 "bananas.",
                 "Arglaxx likes bananas very much. Pass, little baron, and bring the bananas."},
                {"Arglaxx, the Free States have a bounty on your head. I intend to collect it.",
                 "Arglaxx has a bounty on your head too. It is called lunch!"}),
             fh({"King Lionel, a small favour between honest rulers: open your borders and Braxis will be "
                 "forever "
                 "grateful.",
                 "Forever is a long time, Wolfgang. But pass, and keep your hands out of my treasury."},
                {"Lionel, your crown sits a little crooked. Braxis has come to straighten it, and perhaps to "
                 "keep it.",
                 "You will keep nothing but a bruise, Wolfgang. Phaetor does not bargain with thieves."}),
             fh({"Helmguard, let us not waste good iron on war. Open your borders and the Free States will "
                 "trade "
                 "fairly.",
                 "Fairly? From you, Wolfgang? Pass, but the auditors of the Republic will follow you."},
                {"Helmguard, your Republic is rich and slow. A perfect combination for the Free States.",
                 "Slow, perhaps. But iron is patient, Wolfgang, and your tricks are thin."}),
             fh({"He Chaos, I would rather not fight your Legion today. Let my army pass and I will forget "
                 "you "
                 "exist.",
                 "Forget me, Baron? Few have managed it. Pass, but the Legion never forgets."},
                {"He Chaos, the Free States will not bow to a tyrant. Braxis fights!",
                 "Fight, then, Wolfgang. Your precious freedom will look lovely on a gravestone."}),
             empty(),
             fh({"Bors the Mighty, I have a barrel of good ale for you if my army may cross your lands.",
                 "Ale? You are a wise man, Wolfgang. Pass, and bring two barrels next time."},
                {"Bors, your barbarians have looted our caravans. Today, we take it back with interest.",
                 "Interest! Bors does not know what that is, but Bors will smash it anyway!"}),
             fh({"Sir Belgrave, your Church and my States share many ideals. May we cross your lands in "
                 "friendship?",
                 "In friendship, Baron, and in peace. Though I will be counting the relics after you pass."},
                {"Belgrave, your Church taxes my merchants to ruin. The Free States have had enough.",
                 "The tithe is holy, Wolfgang. And your merchants are not."}),
             empty(),
             one({"Antares, I have bargained with many devils, but you are the worst of them. Braxis will "
                  "not "
                  "yield!",
                  "I do not bargain, Baron. I simply wait until you are dead, and then you work for me."}),
         }},
        {10,
         {
             fh({"Arglaxx, your beasts are useful to me alive, for now. Let the Imperium pass through your "
                 "lands.",
                 "Arglaxx does not like dead things. But pass, bone man, pass quickly."},
                {"Arglaxx, your apes will make a fine army once they are dead. Shall we begin?",
                 "Arglaxx will crunch your bones and bury them, corpse king!"}),
             one({"Lionel, the bright banners of Phaetor will hang in my halls of the dead. Kneel, or be "
                  "made to.",
                  "Never, Antares. While one knight of Phaetor draws breath, your Imperium will not pass."}),
             one({"Helmguard, even iron men must die. The Imperium will give your Republic eternal rest.",
                  "The Republic does not rest, Antares. It fights. To the walls!"}),
             fh({"He Chaos, we are both masters of fear. Let the Imperium pass and we may share this realm.",
                 "Share, Antares? For now, perhaps. Pass, but keep your walking dead away from my Legion."},
                {"He Chaos, your Legion is nothing but future servants of the Death Imperium.",
                 "My Legion serves only me, Antares. Your skeletons will be swept into the dust."}),
             dflt(),
             one({"Bors, your warriors will march for me in death. The cold will not spare them, and neither "
                  "will I.",
                  "The Sons of Frost fear no ghost, Antares! Bors will shatter your bones like ice!"}),
             one({"Belgrave, your god is silent and your time is done. The Death Imperium claims your soul.",
                  "My soul belongs to heaven, Antares. You will have to fight through all of us to reach "
                  "it."}),
             one({"Wolfgang, clever men make such obedient corpses. The Imperium comes for you.",
                  "You will find me very difficult to kill, Antares, and quite impossible to command."}),
             empty(),
         }},
    };
    // The table lives until the statics are destroyed at program exit and is const, so cell() can
    // pass on references into it without copying the long strings.
    return table;
}

// Maps the number of the leader met to a position in a Row, or to -1 when there is no column for
// it. Ten numbers share nine positions, since 5 and 6 use the same one, so a single subtraction
// cannot do it. The ranges do not overlap, so the order of the tests does not affect the result.
// The mapping has to agree with the column order given at Row; changing one without the other
// would hand a leader someone else's speeches.
int columnIndex(int column) {
    // Leaders count from 1 and the array from 0, so leader 1 is at position 0 and leader 4 at
    // position 3.
    if (column >= 1 && column <= 4) return column - 1;
    // Both numbers end at position 4, right after leader 4. What is found there still depends on
    // the acting leader: row 1 has the default exchange, row 4 an empty cell.
    if (column == 5 || column == 6) return 4;
    // The shared column has used up two numbers for one position, so the offset grows to two: 7
    // goes to 5 and 10 to 8, the last of the nine. An offset of one would send 10 to 9, past the
    // end of the row.
    if (column >= 7 && column <= 10) return column - 2;
    // Zero, negative numbers and anything above 10 end here. The value is a mark and not a
    // position, so the caller has to test for it before indexing, as cell() does.
    return -1;
}

} // namespace

// Finds the exchange between an acting leader and the leader he meets, and gives a cell back for
// any pair of numbers; an unknown one leads to the default cell, not to an exception. Row 3 with
// column 7 gives position 5, where Helmguard addresses Bors. Row 5 is not in the map and column 11
// has no position, so either of them gives the default. The arguments are not interchangeable,
// since the row names the one who speaks first. The result refers to shared constant data, and its
// kind should be read before a pair is picked.
const ParleyTexts::Cell& ParleyTexts::cell(int row, int column) {
    // The fallback is returned by reference and must outlive the call, so it is a static and not a
    // temporary made at the return. Each miss yields this same object. The default cells inside
    // the table are separate objects with equal content, so a default is recognised by its kind
    // and not by its address.
    static const Cell defaultCell = dflt();
    // The table is fetched before the arguments are checked, so even a first call with an unknown
    // leader builds all of it. The reference matters: a local copy of the map would be destroyed
    // on return, and the returned cell with it.
    const auto& table = rows();
    // A missing key shows up as end() and leaves the map unchanged. The index operator is no
    // substitute, as it inserts a row for an unknown key and so does not exist for a const map,
    // and at() would throw for acting leaders 5 and 6.
    const auto found = table.find(row);
    // Stays a signed int so that -1 survives until the check below; in an unsigned type it would
    // become a huge number and the test for less than zero could never hold.
    const int index = columnIndex(column);
    // Both lookups are tested before either result is used, because the end iterator must not be
    // dereferenced and a negative index must not reach the array. Only numbers without a row or
    // column leave here. Row 4 with column 5 has a cell of kind Empty, so it passes on to the next
    // line, and the pairing stays silent and does not pick up the default speeches.
    if (found == table.end() || index < 0) return defaultCell;
    // At this point index lies between 0 and 8, so the cast keeps its value. The index operator of
    // std::array does no bounds check of its own, so the limit rests on columnIndex() and on Row
    // having nine cells. The cell belongs to the static table, which is why the reference remains
    // valid after the iterator is gone.
    return found->second[static_cast<std::size_t>(index)];
}
