// Every saying, quote and battle cry of the game is its own, credited to its own
// invented speakers: none may repeat, or nearly repeat, a famous line of a real
// author, a film or another game.
#include "com/game/tomes/knowledge/BattleChatterTexts.h"
#include "com/game/tomes/knowledge/FightingSayings.h"
#include "com/game/tomes/knowledge/LoadingQuoteTexts.h"
#include "com/game/tomes/knowledge/OddsTexts.h"
#include "com/game/tomes/knowledge/SpellQuoteTexts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

// Lower case words with single blanks between and one blank at either end, so a
// phrase matches whole words whatever the punctuation, case or line breaks.
// Apostrophes vanish ("don't" reads "dont").
std::string normalised(const std::string& text) {
    std::string out = " ";
    for (unsigned char c : text) {
        if (c == '\'') continue;
        if (std::isalpha(c))
            out += static_cast<char>(std::tolower(c));
        else if (out.back() != ' ')
            out += ' ';
    }
    if (out.back() != ' ') out += ' ';
    return out;
}

bool repeats(const std::string& text, const std::string& phrase) {
    return normalised(text).find(normalised(phrase)) != std::string::npos;
}

// The telling words of famous lines: those once found in the tables, then a
// watch list of others a writer might reach for.
const std::vector<std::string> kFamousPhrases{
    // Found in the tables and rewritten.
    "worth two in the",                          // a bird in the hand
    "courage is fear that has said its prayers", // Dorothy Bernstein
    "strike the head and the body",              // strike the shepherd
    "won in the mind before",                    // Sun Tzu
    "army marches on its stomach",               // Napoleon
    "he who hesitates is lost",                  // Addison
    "no plan survives",                          // Moltke
    "train hard and the battle",                 // Suvorov
    "mightiest oak",                             // mighty oaks from little acorns
    "victory belongs to the",                    // Napoleon
    "coward dies a thousand deaths",             // Shakespeare
    "not already won",                           // Sun Tzu
    "the best defence is", "glory is fleeting",
    "fortune smiles on the bold", // Terence, Virgil
    "fortune favours the bold", "keep your friends close",
    "great warrior was once a", // every master was once a beginner
    "knows when not to fight",  // Sun Tzu
    "is the soul of",           // brevity is the soul of wit
    "great deeds are done by those who dare",
    "a single spark can",                // Mao
    "wins battles but wisdom wins wars", // Jordan
    "favour the army with the most",     // Voltaire's big battalions
    "to conquer without danger",         // Corneille
    "triumph without glory", "where the fire was hottest",
    "strike first strike hard",      // The Karate Kid
    "make good neighbours",          // Frost
    "where he does not expect you",  // Sun Tzu
    "without a single battle",       // Sun Tzu
    "the lord who hesitates",        // Addison
    "a crown is heavy",              // heavy is the head
    "the north remembers",           // A Game of Thrones
    "heaven wills it",               // Deus vult
    "i can do this all day",         // Captain America
    "you fight like a dairy farmer", // Monkey Island
    // Watched for.
    "veni vidi vici", "i came i saw i conquered", "the die is cast", "once more unto the breach",
    "we happy few", "band of brothers", "cry havoc", "dogs of war", "my kingdom for a horse",
    "better part of valour", "never in the field of human conflict", "fight on the beaches",
    "never surrender", "blood toil tears and sweat", "know your enemy and know yourself",
    "know the enemy and know yourself", "all warfare is based on deception",
    "if you want peace prepare for war", "with your shield or on it", "they shall not pass",
    "the enemy of my enemy", "war is hell", "mightier than the sword", "live by the sword",
    "all is fair in love and war", "old soldiers never die", "no substitute for victory",
    "never interrupt your enemy", "not yet begun to fight", "uneasy lies the head", "heavy is the head",
    "who dares wins", "a journey of a thousand miles", "rome was not built in a day",
    "written by the victors", "what does not kill", "strike while the iron is hot", "god wills it",
    "fortune favors the bold", "the best defense is", "cowards die many times"};

// What the game quotes or has its people call out.
std::vector<std::string> sayingsAndCries() {
    std::vector<std::string> texts;
    const auto add = [&texts](const std::vector<std::string>& list) {
        texts.insert(texts.end(), list.begin(), list.end());
    };
    add(FightingSayings::byLevel());
    add(LoadingQuoteTexts::survivalTips());
    add(LoadingQuoteTexts::arenaCalls());
    add(LoadingQuoteTexts::strategySayings());
    add(BattleChatterTexts::genericLines());
    for (int leader = 0; leader <= 11; ++leader) {
        add(BattleChatterTexts::leaderLines(leader));
        for (const auto& orders : SpellQuoteTexts::powerOrders())
            texts.push_back(SpellQuoteTexts::line(leader, orders));
    }
    for (const auto& band : OddsTexts::bands())
        texts.push_back(band.quip);
    add(OddsTexts::colossusCries());
    return texts;
}

TEST(KnownQuotations, PhrasesMatchWholeWordsWhateverThePunctuation) {
    const struct {
        const char* text;
        const char* phrase;
        bool matches;
    } cases[] = {
        {"Strike first.\nStrike hard.\nStrike again.", "strike first strike hard", true},
        {"'Fortune Smiles on the BOLD, and laughs' - Someone", "fortune smiles on the bold", true},
        {"Keep your friends close, and your archers closer", "keep your friends close", true},
        {"A crown is heavy.", "a crown is heavy", true},
        {"This is the soulful tune", "is the soul of", false},
        {"A crown is heavyset", "a crown is heavy", false},
        {"The lord who hesitated", "the lord who hesitates", false},
    };
    for (const auto& one : cases)
        EXPECT_EQ(repeats(one.text, one.phrase), one.matches) << one.text << " / " << one.phrase;
}

TEST(KnownQuotations, NoSayingRepeatsAFamousLine) {
    const auto texts = sayingsAndCries();
    ASSERT_GT(texts.size(), 400u);
    std::vector<std::string> phrases;
    for (const auto& phrase : kFamousPhrases)
        phrases.push_back(normalised(phrase));
    for (const auto& text : texts) {
        const auto words = normalised(text);
        for (std::size_t i = 0; i < phrases.size(); ++i)
            EXPECT_EQ(words.find(phrases[i]), std::string::npos)
                << "\"" << text << "\" repeats \"" << kFamousPhrases[i] << "\"";
    }
}

} // namespace
