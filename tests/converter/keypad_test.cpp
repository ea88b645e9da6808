// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "converter/keypad.h"

#include "converter/messages.h"

#include "tests/ruletable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using converter::Key;
using tests::PrintTo;

// Pins down what converter::pressKey answers for a key and the text on the display. Most cases are
// rows of a table, each run as its own test that compares the new display, the refusal message and
// the spoken announcement. The About flag and the stored conversion fields are not columns of the
// table, so separate tests check them. The rest cover how length is counted and whether the
// messages agree with the key captions and the length limit.
struct PressCase {
    const char *rule;
    std::string display;
    Key key;
    std::optional<std::string> expected; // nothing: refused
    // A row that leaves out this or the announcement still has it compared, as empty: a plain edit
    // must neither refuse nor announce.
    std::string refusal = {};
    std::string announcement = {}; // what a screen reader is told
};

// The amounts sit on edges. 2,5 × 166,386 is 415,965, a tie expected as 415,96. 0,006 × 166,386 is
// about 0,998, shown as 1, so the singular follows the rounded amount. 1,1E+306 fits a double, but
// its product, about 1,83E+308, does not. The rows of 999 and 1000 characters spell out the limit,
// so they must change with it.
const PressCase Keys[] = {
    {"a digit is appended to an empty display", "", Key::Siete, "7"},
    {"leading zeros are kept", "0", Key::Cero, "00"},
    {"digits continue a result", "6,01", Key::Cinco, "6,015"},
    {"the decimal key appends a comma", "1", Key::Punto, "1,"},
    {"the decimal key on an empty display", "", Key::Punto, ","},
    {"a second comma is not refused", "1,", Key::Punto, "1,,"},
    {"C leaves one space", "1234,5", Key::Borrar, " "},
    {"a digit after C follows the space", " ", Key::Cinco, " 5"},
    {"typed letters are extended too", "abc", Key::Uno, "abc1"},
    {"Euro converts pesetas", "1000", Key::Aeuros, "6,01", {}, "6,01 euros"},
    {"Pts converts euros", "2,5", Key::Apesetas, "415,96", {}, "415,96 pesetas"},
    {"one euro is singular", "166,386", Key::Aeuros, "1", {}, "1 euro"},
    {"one peseta is singular", "0,006", Key::Apesetas, "1", {}, "1 peseta"},
    {"Euro on an empty display gives 0", "", Key::Aeuros, "0", {}, "0 euros"},
    {"Euro on the space C leaves is refused", " ", Key::Aeuros, std::nullopt,
     "El texto de la pantalla no es un número que se pueda convertir."},
    {"Pts on an overflowing amount is refused", "1,1E+306", Key::Apesetas, std::nullopt,
     "El resultado es demasiado grande para mostrarlo."},
    {"Pts on an amount marked as pesetas is refused", "1000 pts", Key::Apesetas, std::nullopt,
     "Este importe está en pesetas: para pasarlo a euros pulse Euro."},
    {"a digit that reaches the limit is taken", std::string(999, '1'), Key::Dos, std::string(999, '1') + "2"},
    {"a digit beyond the limit is refused", std::string(1000, '1'), Key::Dos, std::nullopt,
     std::string(converter::TooLongMessage)},
    {"the decimal key beyond the limit is refused", std::string(1000, '1'), Key::Punto, std::nullopt,
     std::string(converter::TooLongMessage)},
    {"C on an overlong display still clears it", std::string(5000, '1'), Key::Borrar, " "},
};

class KeyTable : public testing::TestWithParam<PressCase>
{};

TEST_P(KeyTable, EditsTheDisplayOrRefusesWithItsMessage)
{
    const PressCase &c = GetParam();
    const converter::KeyOutcome outcome = converter::pressKey(c.key, c.display);
    // A refusal matches only an absent display, so it cannot pass for one holding empty text.
    EXPECT_EQ(outcome.display, c.expected);
    EXPECT_EQ(outcome.refusal, c.refusal);
    EXPECT_EQ(outcome.announcement, c.announcement);
}

// ruleName supplies the name of each case, which GoogleTest requires to be unique within the
// suite.
INSTANTIATE_TEST_SUITE_P(Rules, KeyTable, testing::ValuesIn(Keys), tests::ruleName<PressCase>);

// The About key opens the About window; it is no key of the display, which
// stays as it is. No other key opens it.
TEST(AboutKey, OpensTheAboutWindowAndLeavesTheDisplay)
{
    const converter::KeyOutcome about = converter::pressKey(Key::Acerca, "12");
    EXPECT_TRUE(about.opensAbout);
    EXPECT_EQ(about.display, "12");
    EXPECT_TRUE(about.refusal.empty());
    EXPECT_FALSE(about.fields);
    // Cero and Nueve stand for the digits; the cast lets a failure print which key it was.
    for (const Key key : {Key::Cero, Key::Nueve, Key::Punto, Key::Borrar, Key::Aeuros, Key::Apesetas})
        EXPECT_FALSE(converter::pressKey(key, "12").opensAbout) << static_cast<int>(key);
}

TEST(KeyFields, ConversionSetsBothAndClearZeroesThem)
{
    const auto converted = converter::pressKey(Key::Aeuros, "1000");
    // ASSERT ends the test here if the fields are absent, before they are dereferenced below.
    ASSERT_TRUE(converted.fields);
    EXPECT_EQ(converted.fields->Cantidad, 1000.0);
    // The comparison is exact: the field keeps the full quotient, about 6,0101, not the 6,01 on
    // the display.
    EXPECT_EQ(converted.fields->Resultado, 1000.0 / 166.386);

    const auto cleared = converter::pressKey(Key::Borrar, "6,01");
    ASSERT_TRUE(cleared.fields);
    EXPECT_EQ(cleared.fields->Cantidad, 0.0);
    EXPECT_EQ(cleared.fields->Resultado, 0.0);

    // Absent fields differ from zeroed ones: neither a digit nor a refused conversion reports new
    // values.
    EXPECT_FALSE(converter::pressKey(Key::Uno, "6,01").fields);
    EXPECT_FALSE(converter::pressKey(Key::Aeuros, "abc").fields);
}

// Counting bytes would give 5 for "5 €" where 3 is expected.
TEST(DisplayLength, CountsAsTheTextBoxesDoInUtf16Units)
{
    EXPECT_EQ(converter::displayLength(""), 0u);
    EXPECT_EQ(converter::displayLength("12,5"), 4u);
    EXPECT_EQ(converter::displayLength("5 €"), 3u);        // € is three bytes, one unit
    EXPECT_EQ(converter::displayLength("\U0001F4B6"), 2u); // beyond the BMP: a surrogate pair
}

// The messages that send the user to the other key name it by its caption.
TEST(ContradictionMessages, NameTheKeyByItsCaption)
{
    const auto caption = [](Key key) {
        for (const converter::KeyPlace &k : converter::KeyPlaces) {
            if (k.key == key)
                return std::string(k.caption);
        }
        // A key without a place yields an empty caption, so the expected ending becomes "pulse ."
        // and the check fails.
        return std::string();
    };
    // An amount already in pesetas can only go to euros, hence the Euro key here and the Pts key
    // below.
    EXPECT_TRUE(converter::AmountInPesetasMessage.ends_with("pulse " + caption(Key::Aeuros) + "."));
    EXPECT_TRUE(converter::AmountInEurosMessage.ends_with("pulse " + caption(Key::Apesetas) + "."));
}

TEST(TooLongMessage, NamesTheLimit)
{
    // The expected text is built from the constant, so changing the limit without the message
    // fails here.
    EXPECT_EQ(converter::TooLongMessage,
              "El texto es demasiado largo: la pantalla admite " + std::to_string(converter::MaxDisplayLength)
                  + " caracteres como máximo.");
}

} // namespace
