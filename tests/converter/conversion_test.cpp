// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "converter/conversion.h"
#include "converter/messages.h"
#include "converter/numberreader.h"
#include "converter/numberwriter.h"
#include "converter/rounding.h"

#include "tests/ruletable.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

using tests::PrintTo;

using converter::ConversionError;
using converter::Direction;

// The reading rules, refusals included: a row gives the display text, the
// key, and the new display or, for a refusal, the message word for word.
struct ConversionCase {
    // Streamed into the assertions of the test below, so that a failing row can be told from the
    // others by its wording.
    const char *rule;
    std::string display;
    Direction direction;
    // The same column holds either a number or a Spanish sentence. The row's error decides which
    // of the two it is compared with.
    std::string expected; // the new display, or the refusal's message
    // Left out in rows that convert. A refusal row must give it, because without it the test would
    // take the message for the expected new display.
    ConversionError error = ConversionError::None;
};

// To euros means the display is read as pesetas and divided by 166.386, so 1000 gives 6.0101...
// and then 6,01. This is the direction of the Euro key.
constexpr auto E = Direction::ToEuros;
// To pesetas means the display is read as euros and multiplied by 166.386, so 1 gives 166,39. This
// is the direction of the Pts key.
constexpr auto P = Direction::ToPesetas;
constexpr auto NotANumber = ConversionError::NotANumber;
constexpr auto Stray = ConversionError::StrayCharacter;
constexpr auto Point = ConversionError::DecimalPoint;
constexpr auto AmountTooLarge = ConversionError::AmountTooLarge;
constexpr auto ResultTooLarge = ConversionError::ResultTooLarge;
// Names the currency the amount is marked with, not the one asked for. It therefore goes with P,
// the key that reads euros: "1000 pts" with P is refused this way, while with E it converts to
// 6,01. InEuros is the mirror case and goes with E.
constexpr auto InPesetas = ConversionError::AmountInPesetas;
constexpr auto InEuros = ConversionError::AmountInEuros;

// These strings must stay above the Conversions table. The table copies them while it is
// initialised at run time, and objects in one source file are initialised from top to bottom, so a
// string defined further down would be copied before it exists.
const std::string NotANumberText = "El texto de la pantalla no es un número que se pueda convertir.";
const std::string AmountTooLargeText = "El importe es demasiado grande para leerlo.";
// Separate from the message for the amount: 1E+400 does not fit in a double at all, so the amount
// is too large, whereas 1E+308 fits and only its product with 166.386 goes out of range.
const std::string ResultTooLargeText = "El resultado es demasiado grande para mostrarlo.";
const std::string InPesetasText = "Este importe está en pesetas: para pasarlo a euros pulse Euro.";
const std::string InEurosText = "Este importe está en euros: para pasarlo a pesetas pulse Pts.";

// Builds the refusal for a misplaced point. The position counts from 1 and is that of the point
// itself, not of the digit that shows the group to be wrong: in "1.0000" the fourth digit breaks
// the group, yet the message names position 2.
std::string pointAt(int position)
{
    return "El punto de la posición " + std::to_string(position)
        + " solo separa los miles, como en 1.000: para los decimales use la coma decimal, como en 12,5.";
}

// Each expected display is the outcome of the whole chain of reading, converting, rounding to
// hundredths and writing. 100 pesetas give 0.60102..., rounded to 0.6 and written 0,6. Positions
// in the refusals count characters, not UTF-8 bytes: in "€ 5 EUR" the euro sign takes three bytes,
// but the second mark is at position 5. An empty display reads as 0, while a display of blanks
// alone is refused.
const ConversionCase Conversions[] = {
    {"empty display reads as 0 (Euro)", "", E, "0"},
    {"empty display reads as 0 (Pts)", "", P, "0"},
    {"1000 pta -> 6,01", "1000", E, "6,01"},
    {"100 pta -> 0,6 without trailing zero", "100", E, "0,6"},
    {"1 pta -> 0,01", "1", E, "0,01"},
    {"5 pta -> 0,03", "5", E, "0,03"},
    {"166,386 pta -> 1 without separator", "166,386", E, "1"},
    {"1 EUR -> 166,39", "1", P, "166,39"},
    {"0,5 EUR -> 83,19", "0,5", P, "83,19"},
    {"100 EUR -> 16638,6", "100", P, "16638,6"},
    {"2,5 EUR -> 415,96 (tie goes to even)", "2,5", P, "415,96"},
    {"6,01 EUR -> 999,98 (no way back to 1000)", "6,01", P, "999,98"},
    {"1,999 EUR -> 332,61 (every decimal counts)", "1,999", P, "332,61"},
    {"leading space left by C is ignored", " 5", E, "0,03"},
    {"trailing spaces are ignored", "1000   ", E, "6,01"},
    {"comma first reads as 0,5", ",5", P, "83,19"},
    {"comma last reads as a whole number", "5,", P, "831,93"},
    {"plus sign", "+1000", E, "6,01"},
    {"minus sign", "-1000", E, "-6,01"},
    {"tiny negative result is written 0, never -0", "-0,001", E, "0"},
    {"points group thousands", "1.000", E, "6,01"},
    {"several groups and decimals", "12.345.678,5", E, "74199,02"},
    {"exponent as the program writes it", "1,5E+20", P, "2,49579E+22"},
    {"lower-case exponent without sign", "1e3", E, "6,01"},
    {"1E+306 EUR -> 1,66386E+308 (too large to round)", "1E+306", P, "1,66386E+308"},
    {"largest double to euros", "1,7976931348623157E+308", E, "1,08043533401988E+306"},
    {"magnitude below a double reads as 0", "1E-400", E, "0"},
    {"digits beyond double precision still read", "1000,0000000000000000000000001", E, "6,01"},
    // Pasted amounts: blanks, currency marks and spaces between groups.
    {"a tab and a line end around a spreadsheet cell", "\t1000\r\n", E, "6,01"},
    {"a line end after the number", "1000\n", E, "6,01"},
    {"no-break spaces around the number", "\u00A01000\u202F", E, "6,01"},
    {"euro sign after, points and comma", "1.234.567,89 \u20AC", P, "205414812,95"},
    {"euro sign before, with a space (2079,825 is a tie, to even)", "\u20AC 12,50", P, "2079,82"},
    {"euro sign after, without a space", "5\u20AC", P, "831,93"},
    {"EUR after", "12,50 EUR", P, "2079,82"},
    {"euros in capitals", "12,5 EUROS", P, "2079,82"},
    {"Euro before", "Euro 1", P, "166,39"},
    {"pts after, with leading space", " 1000 pts", E, "6,01"},
    {"pts. with its point", "1000 pts.", E, "6,01"},
    {"Ptas. with its point", "1000 Ptas.", E, "6,01"},
    {"ptas", "1000ptas", E, "6,01"},
    {"pta.", "1000 pta.", E, "6,01"},
    {"pta", "1000 PTA", E, "6,01"},
    {"pesetas before", "pesetas 1000", E, "6,01"},
    {"peseta", "1000 peseta", E, "6,01"},
    {"peseta sign", "\u20A7 1000", E, "6,01"},
    {"ESP", "1.000 ESP", E, "6,01"},
    {"a mark and a sign", "-1000 pts", E, "-6,01"},
    {"groups of three split by spaces", "1 000", E, "6,01"},
    {"groups split by no-break spaces, with pesetas", "1\u00A0000,50 ptas", E, "6,01"},
    {"groups split by narrow no-break spaces", "1\u202F234\u202F567", E, "7419,9"},
    {"spaces, decimals and euros", "1 234 567,89 \u20AC", P, "205414812,95"},
    // Refusals, each with its message.
    {"one space only (after C) cannot be read", " ", E, NotANumberText, NotANumber},
    {"blanks only", "\t\n", E, NotANumberText, NotANumber},
    {"a lone comma is not a number", ",", E, NotANumberText, NotANumber},
    {"a sign alone", "-", E, NotANumberText, NotANumber},
    {"a mark alone", "\u20AC", E, NotANumberText, NotANumber},
    {"two commas", "1,2,3", E, "El carácter «\u2068,\u2069» en la posición 4 no forma parte de un número.", Stray},
    {"a second comma after a result", "6,01,5", P,
     "El carácter «\u2068,\u2069» en la posición 5 no forma parte de un número.", Stray},
    {"12.5 uses the point as a decimal point", "12.5", E, pointAt(3), Point},
    {"point not between groups of three", "1.5", E, pointAt(2), Point},
    {"group of four digits", "1.0000", E, pointAt(2), Point},
    {"first group longer than three", "1000.000", E, pointAt(5), Point},
    {"point before any digit", ".000", E, pointAt(1), Point},
    {"point in the decimals", "1,000.000", E, pointAt(6), Point},
    {"point at the end", "1.000.", E, pointAt(6), Point},
    {"a point after groups of spaces", "1 000.5", E, pointAt(6), Point},
    {"letters", "abc", E, "El carácter «\u2068a\u2069» en la posición 1 no forma parte de un número.", Stray},
    {"infinity", "inf", E, "El carácter «\u2068i\u2069» en la posición 1 no forma parte de un número.", Stray},
    {"not a number", "nan", E, "El carácter «\u2068n\u2069» en la posición 1 no forma parte de un número.", Stray},
    {"hexadecimal", "0x10", E, "El carácter «\u2068x\u2069» en la posición 2 no forma parte de un número.", Stray},
    {"exponent without digits", "1E+", E, "El carácter «\u2068E\u2069» en la posición 2 no forma parte de un número.",
     Stray},
    {"exponent without mantissa", "E5", E, "El carácter «\u2068E\u2069» en la posición 1 no forma parte de un número.",
     Stray},
    {"a space in a group of four", "10 00", E, "El espacio en la posición 3 no forma parte de un número.", Stray},
    {"space after the sign", "- 5", E, "El espacio en la posición 2 no forma parte de un número.", Stray},
    {"two kinds of group separator", "1 000\u00A0000", E, "El espacio en la posición 6 no forma parte de un número.",
     Stray},
    {"a tab inside the number", "10\t00", E, "El tabulador en la posición 3 no forma parte de un número.", Stray},
    {"a line end between two numbers", "10\n20", E, "El salto de línea en la posición 3 no forma parte de un número.",
     Stray},
    {"sign at the end", "5-", E, "El carácter «\u2068-\u2069» en la posición 2 no forma parte de un número.", Stray},
    {"non-ASCII digits", "\xd9\xa1\xd9\xa2", E,
     "El carácter «\u2068\xd9\xa1\u2069» en la posición 1 no forma parte de un número.", Stray},
    {"a number followed by letters", "6,01abc", E,
     "El carácter «\u2068a\u2069» en la posición 5 no forma parte de un número.", Stray},
    {"two marks", "\u20AC 5 EUR", P, "El carácter «\u2068E\u2069» en la posición 5 no forma parte de un número.",
     Stray},
    {"a mark that is no mark", "5 euritos", P,
     "El carácter «\u2068e\u2069» en la posición 3 no forma parte de un número.", Stray},
    {"a group of two between points", "1.00.000", E, pointAt(2), Point},
    // One mark on a side: the second is no part of the number.
    {"two peseta marks after the amount", "1000 pts pts", E, "El espacio en la posición 5 no forma parte de un número.",
     Stray},
    {"a euro and a peseta mark after the amount", "1000 \u20AC pts", E,
     "El espacio en la posición 5 no forma parte de un número.", Stray},
    {"two euro marks after the amount", "5 EUR EUR", P,
     "El carácter «\u2068E\u2069» en la posición 3 no forma parte de un número.", Stray},
    {"a control character", "5\x01", E, "Un carácter de control en la posición 2 no forma parte de un número.", Stray},
    // Invisible characters are named by their code, and nothing quoted can
    // turn the sentence around.
    {"a right-to-left override is named by its code", "1\u202E5", E,
     "El carácter invisible U+202E en la posición 2 no forma parte de un número.", Stray},
    {"a zero-width space is named by its code", "10\u200B00", E,
     "El carácter invisible U+200B en la posición 3 no forma parte de un número.", Stray},
    {"a left-to-right mark is named by its code", "\u200E5", E,
     "El carácter invisible U+200E en la posición 1 no forma parte de un número.", Stray},
    {"a byte order mark is named by its code", "5\uFEFF", E,
     "El carácter invisible U+FEFF en la posición 2 no forma parte de un número.", Stray},
    {"a tag character beyond the BMP is named by its code", "5\U000E0041", E,
     "El carácter invisible U+E0041 en la posición 2 no forma parte de un número.", Stray},
    {"a Hebrew letter is quoted in its own direction", "5\u05D0", E,
     "El carácter «\u2068\u05D0\u2069» en la posición 2 no forma parte de un número.", Stray},
    {"a first-strong isolate of its own is named, not nested", "5\u2068", E,
     "El carácter invisible U+2068 en la posición 2 no forma parte de un número.", Stray},
    {"pesetas marked, Pts reads euros", "1000 pts", P, InPesetasText, InPesetas},
    {"peseta sign, Pts reads euros", "\u20A7 1000", P, InPesetasText, InPesetas},
    {"euros marked, Euro reads pesetas", "5 \u20AC", E, InEurosText, InEuros},
    {"EUR marked, Euro reads pesetas", "EUR 5", E, InEurosText, InEuros},
    {"1,8E+308 pta is a number too large to hold", "1,8E+308", E, AmountTooLargeText, AmountTooLarge},
    {"-1,8E+308 pta is a number too large to hold", "-1,8E+308", E, AmountTooLargeText, AmountTooLarge},
    {"1,8E+308 EUR is a number too large to hold", "1,8E+308", P, AmountTooLargeText, AmountTooLarge},
    {"-1,8E+308 EUR is a number too large to hold", "-1,8E+308", P, AmountTooLargeText, AmountTooLarge},
    {"1E+400 is an amount too large, not a result", "1E+400", P, AmountTooLargeText, AmountTooLarge},
    {"many digits beyond the range of a double are too large", "1.000.000.000,5E+300", E, AmountTooLargeText,
     AmountTooLarge},
    {"product beyond the range of a double", "1,1E+306", P, ResultTooLargeText, ResultTooLarge},
    {"negative product beyond the range of a double", "-1,1E+306", P, ResultTooLargeText, ResultTooLarge},
    {"1E+308 EUR gives a product too large", "1E+308", P, ResultTooLargeText, ResultTooLarge},
};

// Holds no state of its own. GoogleTest makes a new fixture for each row, so one failing row does
// not keep the next from running.
class ConversionTable : public testing::TestWithParam<ConversionCase>
{};

// Checks the two outputs together: a conversion gives a display and no message, a refusal gives a
// message and no display. The wording comes from messageFor, which is handed the whole result
// because some sentences need the position and the character at fault as well as the error.
TEST_P(ConversionTable, WritesTheRoundedResultOrSaysWhatIsWrong)
{
    const auto &c = GetParam();
    const auto result = converter::convert(c.display, c.direction);
    EXPECT_EQ(result.error, c.error) << c.rule;
    // The row's expected error picks the branch, not the error returned. If the two differ, the
    // check above has already failed, and those below still show which display or message came
    // out.
    if (c.error == ConversionError::None) {
        EXPECT_EQ(result.display, c.expected) << c.rule;
        EXPECT_EQ(converter::messageFor(result), "") << c.rule;
    } else {
        // A refused conversion must not carry a partial or earlier number, since the display is
        // the only part of the result that holds text for the screen.
        EXPECT_EQ(result.display, "") << c.rule;
        EXPECT_EQ(converter::messageFor(result), c.expected) << c.rule;
    }
}

// The table is bound to the test here; a new row in the array needs no other change. The last
// argument makes the test names from the rows, and GoogleTest requires these to be unique within a
// suite.
INSTANTIATE_TEST_SUITE_P(Rules, ConversionTable, testing::ValuesIn(Conversions), tests::ruleName<ConversionCase>);

TEST(Conversion, KeepsTheAmountReadAndTheUnroundedResult)
{
    const auto result = converter::convert("1000", Direction::ToEuros);
    EXPECT_EQ(result.Cantidad, 1000.0);
    // Compared exactly on purpose. The result must be the double that one division by 166.386
    // gives; multiplying by a rounded reciprocal could differ in the last bit, and a value already
    // rounded to 6.01 would fail too.
    EXPECT_EQ(result.Resultado, 1000.0 / 166.386);
    // The line above repeats the conversion's own arithmetic. This one checks it against a figure
    // written out in decimals, within a tolerance that covers the digits left off.
    EXPECT_NEAR(result.Resultado, 6.0101210438, 1e-10);
}

// Length alone must be neither a reason to refuse nor a way to fail. The three texts take
// different paths: a magnitude too small for a double, one too large, and a text whose first
// character is already wrong.
TEST(Conversion, ReadsAMillionCharacterDisplay)
{
    std::string tiny = "0,";
    tiny.append(1'000'000, '0').append("1");
    // The text stands for 10 to the power of -1000001, far below the smallest double. It reads as
    // 0 and converts as such, with no error.
    EXPECT_EQ(converter::convert(tiny, Direction::ToEuros).display, "0");
    std::string huge = "1";
    huge.append(1'000'000, '0');
    EXPECT_EQ(converter::convert(huge, Direction::ToEuros).error, ConversionError::AmountTooLarge);
    EXPECT_EQ(converter::convert(std::string(1'000'000, 'x'), Direction::ToEuros).error,
              ConversionError::StrayCharacter);
}

// The reader alone, where the conversion would hide a fault: a number beyond
// a double read as infinity is refused all the same by the conversion's
// check of its product, and the sign of zero never shows in a result. Values
// are compared bit for bit, so that -0 is not 0.
struct ReadCase {
    const char *rule;
    std::string text;
    converter::ReadError error;
    // Checked for refused texts as well: the rows that are too large give 0.0, so the reader must
    // hand back positive zero beside the error and not infinity or a half-read number.
    double value;
};

constexpr auto Read = converter::ReadError::None;
constexpr auto ReadTooLarge = converter::ReadError::TooLarge;

// The limits lie close together: 1,7976931348623157E+308 is the largest double and must read,
// while 1,8E+308 is just past it and must be refused. Going the other way, -1E-400 is no error but
// shrinks to zero and keeps its minus sign.
const ReadCase Reads[] = {
    {"1,8E+308 is too large, not infinity", "1,8E+308", ReadTooLarge, 0.0},
    {"-1,8E+308 is too large, not minus infinity", "-1,8E+308", ReadTooLarge, 0.0},
    {"the largest double reads as itself", "1,7976931348623157E+308", Read, std::numeric_limits<double>::max()},
    {"-0 reads as negative zero", "-0", Read, -0.0},
    {"-0,0 reads as negative zero", "-0,0", Read, -0.0},
    {"0 reads as positive zero", "0", Read, 0.0},
    {"-1E-400 reads as zero of its sign", "-1E-400", Read, -0.0},
    {"1,999 keeps its third decimal", "1,999", Read, 1.999},
    {"12.345,6789 keeps all four decimals", "12.345,6789", Read, 12345.6789},
    {"0,0001 keeps its only digit", "0,0001", Read, 0.0001},
};

class ReadTable : public testing::TestWithParam<ReadCase>
{};

TEST_P(ReadTable, ReadsTheNumberBitForBit)
{
    const auto &c = GetParam();
    const auto read = converter::readNumber(c.text);
    EXPECT_EQ(read.error, c.error) << c.rule;
    // An ordinary comparison of doubles holds -0.0 and 0.0 to be equal and would let a lost sign
    // pass. The bits also demand the double nearest to the decimal text, such as the compiler
    // makes of 1.999. As a failure would otherwise print only two large integers, the values are
    // streamed too.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(read.value), std::bit_cast<std::uint64_t>(c.value))
        << c.rule << ": read " << read.value << ", expected " << c.value;
}

INSTANTIATE_TEST_SUITE_P(Rules, ReadTable, testing::ValuesIn(Reads), tests::ruleName<ReadCase>);

struct WriteCase {
    const char *rule;
    double value;
    std::string expected;
};

// The form depends on the decimal exponent after rounding to 15 significant digits: fixed from -4
// to 14, E notation outside, with at least two exponent digits. 999999999999999.9 shows why
// rounding comes first: its exponent is 14, but 15 digits turn it into 10^15, so it is written
// 1E+15.
const WriteCase Writes[] = {
    {"whole number has no separator", 1.0, "1"},
    {"trailing zeros dropped", 0.60, "0,6"},
    {"negative zero is 0", -0.0, "0"},
    {"negative value", -1.5, "-1,5"},
    {"0.1 + 0.2 shows as 0,3 at 15 digits", 0.1 + 0.2, "0,3"},
    {"exponent -4 is still fixed", 0.0001, "0,0001"},
    {"exponent -5 switches to E notation", 0.00001, "1E-05"},
    {"exponent 14 is still fixed", 123456789012345.0, "123456789012345"},
    {"10^14 is fixed", 1e14, "100000000000000"},
    {"10^15 switches to E notation", 1e15, "1E+15"},
    {"rounding to 15 digits can raise the exponent", 999999999999999.9, "1E+15"},
    {"15 significant digits", 123456789012345678.0, "1,23456789012346E+17"},
    {"three exponent digits", 1.66386e308, "1,66386E+308"},
    {"smallest denormal", std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
};

class WriteTable : public testing::TestWithParam<WriteCase>
{};

TEST_P(WriteTable, FifteenDigitsGeneralFormat)
{
    // The writer does not round to hundredths; 0.0001 keeps its four decimals here. In a
    // conversion, that step belongs to roundToHundredths and comes before the writing.
    EXPECT_EQ(converter::writeNumber(GetParam().value), GetParam().expected) << GetParam().rule;
}

INSTANTIATE_TEST_SUITE_P(Rules, WriteTable, testing::ValuesIn(Writes), tests::ruleName<WriteCase>);

// A value that is not finite has no text: written as an empty display, the
// next key would read it as 0. The conversion refuses such a result first
// (the rows "beyond the range of a double" above), so here it can only be a
// fault, and the program stops.
TEST(WriteNumberDeathTest, StopsAtAValueThatIsNotFinite)
{
    // EXPECT_DEATH runs the statement in a child process, so the stop ends only that child and the
    // checks after it still run.
    EXPECT_DEATH(converter::writeNumber(std::numeric_limits<double>::quiet_NaN()), "");
    EXPECT_DEATH(converter::writeNumber(std::numeric_limits<double>::infinity()), "");
    EXPECT_DEATH(converter::writeNumber(-std::numeric_limits<double>::infinity()), "");
}

struct RoundCase {
    const char *rule;
    double value;
    double expected;
};

const RoundCase Roundings[] = {
    {"tie goes down to even", 415.965, 415.96},
    {"exact tie 0,125 goes down to even", 0.125, 0.12},
    {"exact tie 0,375 goes up to even", 0.375, 0.38},
    {"negative tie goes to even", -0.125, -0.12},
    {"below half goes down", 6.0101210438, 6.01},
    {"above half goes up", 0.0051, 0.01},
    {"2^52 has no hundredths and is kept", 4503599627370496.0, 4503599627370496.0},
    {"too large to scale is kept", 1.66386e308, 1.66386e308},
};

class RoundTable : public testing::TestWithParam<RoundCase>
{};

TEST_P(RoundTable, HalfToEvenOnTheScaledValue)
{
    // Exact equality works because the expected literal is the double nearest to its decimal text,
    // and dividing a whole number of hundredths by 100 gives that same double. Scaling back by
    // multiplying with 0.01 could miss it by a bit.
    EXPECT_EQ(converter::roundToHundredths(GetParam().value), GetParam().expected) << GetParam().rule;
}

INSTANTIATE_TEST_SUITE_P(Rules, RoundTable, testing::ValuesIn(Roundings), tests::ruleName<RoundCase>);

// Euro amounts whose peseta value is exactly halfway between two hundredths
// in decimals. The euro regulation rounds such a value up; the program rounds
// the binary product, scaled by 100, half to even. Where that product is a
// tie too, the even hundredth wins; where the binary product of 166.386 lands
// a hair beside the decimal tie, that side wins. The texts below are the
// program's own, not the regulation's.
struct TieCase {
    const char *rule;
    std::string euros;
    std::string pesetas;
};

// 7,5 euros are 1247.895 pesetas; scaled by 100 that is 124789.5, a tie whose even neighbour is
// 124790, so the text is 1247,9 with its last zero dropped. For 62,5 the scaled product is
// 1039912.5 and the even neighbour lies below, which gives 10399,12. Changing the order of
// multiplying, scaling and rounding can move these rows.
const TieCase Ties[] = {
    {"2,5 EUR -> 415,96 (tie goes to even; regulation 415,97)", "2,5", "415,96"},
    {"62,5 EUR -> 10399,12 (tie goes to even; regulation 10399,13)", "62,5", "10399,12"},
    {"24352,5 EUR -> 4051915,06 (tie goes to even; regulation 4051915,07)", "24352,5", "4051915,06"},
    {"7,5 EUR -> 1247,9 (tie goes to even, up as the regulation; the double 1247,894999... alone would go down)", "7,5",
     "1247,9"},
    {"32,5 EUR -> 5407,54 (scaled product is a tie that goes to even; the double 5407,545000...07 alone would go up)",
     "32,5", "5407,54"},
    {"237,5 EUR -> 39516,67 (product lands below the tie; regulation and even 39516,68)", "237,5", "39516,67"},
    {"232,5 EUR -> 38684,75 (product lands above the tie, up as the regulation; even 38684,74)", "232,5", "38684,75"},
};

class TieTable : public testing::TestWithParam<TieCase>
{};

TEST_P(TieTable, BinaryProductNotTheRegulationsHalfUp)
{
    const auto result = converter::convert(GetParam().euros, Direction::ToPesetas);
    // The error needs no check of its own: a refusal leaves the display empty, which matches none
    // of these rows.
    EXPECT_EQ(result.display, GetParam().pesetas) << GetParam().rule;
}

INSTANTIATE_TEST_SUITE_P(Rules, TieTable, testing::ValuesIn(Ties), tests::ruleName<TieCase>);

// What the program writes, it reads back to the value it rounded, as long as
// 15 significant digits hold that value's hundredths (below 10^13). Beyond, the
// written text is at least stable: reading and writing it again gives itself.
TEST(Conversion, WrittenResultsReadBackToTheRoundedValue)
{
    // The fixed seed makes each run draw the same amounts, so that a failure can be repeated.
    std::mt19937_64 random(20261213);
    // Draws the exponent and not the amount, so that small and large magnitudes come up equally
    // often. The range runs from 10^-6, which is written in E notation, to 10^12, which in pesetas
    // goes past 10^13 and so reaches the second branch below.
    std::uniform_real_distribution<double> exponent(-6.0, 12.0);
    for (int i = 0; i < 20000; ++i) {
        // The sign changes at every step and the direction follows a cycle of three, so within six
        // steps both signs meet both directions.
        const double amount = std::pow(10.0, exponent(random)) * (i % 2 ? 1 : -1);
        const auto direction = i % 3 ? Direction::ToEuros : Direction::ToPesetas;
        // Writing cuts the amount to 15 significant digits, so the number converted may differ
        // slightly from the one drawn. The checks below therefore start from the result's own
        // Resultado and not from amount.
        const auto first = converter::convert(converter::writeNumber(amount), direction);
        // An assertion that ends the test, since the display of a refused conversion is empty and
        // the steps after it would compare nothing of use.
        ASSERT_EQ(first.error, ConversionError::None);
        const auto back = converter::readNumber(first.display);
        ASSERT_EQ(back.error, converter::ReadError::None) << first.display;
        const double rounded = converter::roundToHundredths(first.Resultado);
        // Below 10^13 there are at most 13 digits before the comma, which leaves two of the 15 for
        // the hundredths. 12345678901234.56 needs 16 digits and is written 12345678901234,6, so it
        // cannot read back to the rounded value; only its text can be required to stay the same.
        if (std::fabs(rounded) < 1e13)
            EXPECT_EQ(back.value, rounded) << first.display;
        else
            EXPECT_EQ(converter::writeNumber(back.value), first.display);
    }
}

} // namespace
