/*
 * Holds only compile-time integer constants in one struct that has no instance state, so every
 * value can serve as a switch label, an array bound or a template argument. A mode number on its
 * own picks one skill. A range index and a task-type index together pick one cell of the level
 * table, and the record indexes then pick one element of that cell's record. The struct has 6
 * range indexes and 4 task-type indexes, giving 24 index pairs. Every mode value from 0 to 282
 * except one belongs to exactly one name, so a mode number can be traced back to a single
 * constant.
 */
#pragma once

// The numeric vocabulary the whole program shares: task modes (the number of
// one skill; AppSettings::GAME_MODE holds the one in use), range and task-type
// indexes, the element indexes of a level record, the level types and the
// largest number of tasks a level asks. Reached as GameEngine::NAME.
//
// Values are compared by other code, so every name and value is fixed; some
// task modes lie apart from their game type's run (e.g. 118, 119..124,
// 203..214) and 166 is not used. Names are kept as they have always been
// spelled, misspellings included.
struct GameConstants {
    // Task modes, by game type, in declaration order.

    // Game type 1: simple maths
    static constexpr int PLUS_MODE = 0;
    // Game type 1 takes the unbroken run 0 to 6: the four single operations first, then the three
    // mixed modes.
    static constexpr int MINUS_MODE = 1;
    static constexpr int MULTIPLY_MODE = 2;
    static constexpr int DIVIDE_MODE = 3;
    static constexpr int SPECIAL_MODE_PLUS_MINUS = 4;
    static constexpr int SPECIAL_MODE_ALL = 5;
    // The mixed modes come in the order plus-minus, all, multiply-divide, so checking for a
    // multiply-divide mode by a range such as value >= 5 would also catch SPECIAL_MODE_ALL.
    static constexpr int SPECIAL_MODE_MULTIPLY_DIVIDE = 6;

    // Game type 17: kindergarten
    static constexpr int MODE_017_ADDITION_UP_TO_5 = 7;
    // Game type 17 fills 7 to 10: two additions, then two subtractions, each "up to 5" before "up
    // to 10".
    static constexpr int MODE_017_ADDITION_UP_TO_10 = 8;
    static constexpr int MODE_017_SUBTRACTION_UP_TO_5 = 9;
    static constexpr int MODE_017_SUBTRACTION_UP_TO_10 = 10;

    // Game type 18: grade 1 addition
    static constexpr int MODE_018_ADDITION_UP_TO_10 = 11;
    // Game type 18's in-run modes are 11 to 17, seven in a row.
    static constexpr int MODE_018_ADDITION_UP_TO_18 = 12;
    static constexpr int MODE_018_ADDITION_UP_TO_20 = 13;
    static constexpr int MODE_018_ADD_MULTIPLE_OF_10 = 14;
    static constexpr int MODE_018_ADD_2_MULTIPLES_OF_10 = 15;
    static constexpr int MODE_018_ADD_DOUBLES = 16;
    static constexpr int MODE_018_ADD_3_NUMBERS = 17;
    // This one is 118, not 18. Value 18 is MODE_019_SUBTRACT_UP_TO_10, so moving it into the run
    // would give two modes the same number.
    static constexpr int MODE_018_RELATE_ADDITION_AND_SUBTRACTION = 118;

    // Game type 19: grade 1 subtraction
    static constexpr int MODE_019_SUBTRACT_UP_TO_10 = 18;
    // Game type 19 is one unbroken run, 18 to 25, with no out-of-run members.
    static constexpr int MODE_019_SUBTRACT_UP_TO_18 = 19;
    static constexpr int MODE_019_SUBTRACT_UP_TO_20 = 20;
    static constexpr int MODE_019_SUBTRACT_MULTIPLES_OF_10 = 21;
    static constexpr int MODE_019_SUBTRACT_A_MULTIPLE_OF_10 = 22;
    static constexpr int MODE_019_RELATE_ADDITION_AND_SUBTRACTION = 23;
    static constexpr int MODE_019_SUBTRACT_1DIGIT_FROM_2DIGIT = 24;
    static constexpr int MODE_019_SUBTRACT_2_2DIGIT_NUMBERS = 25;

    // Game type 20: grade 2 addition
    static constexpr int MODE_020_ADDITION_UP_TO_20 = 26;
    // Game type 20 takes 26 to 34, nine modes, all in run.
    static constexpr int MODE_020_ADDITION_UP_TO_100 = 27;
    static constexpr int MODE_020_ADD_3_1DIGIT_NUMBERS = 28;
    static constexpr int MODE_020_ADD_2DIGIT_AND_1DIGIT_NUMBER = 29;
    static constexpr int MODE_020_ADD_2_MULTIPLES_OF_10 = 30;
    static constexpr int MODE_020_ADD_MULTIPLES_OF_10_OR_100 = 31;
    static constexpr int MODE_020_ADD_2_2DIGIT_NUMBERS = 32;
    static constexpr int MODE_020_ADD_3_NUMBERS_UP_TO_2DIGITS_EACH = 33;
    static constexpr int MODE_020_ADDITION_WITH_3DIGIT_NUMBERS = 34;

    // Game type 21: grade 2 subtraction
    static constexpr int MODE_021_SUBTRACTION_UP_TO_20 = 35;
    // Game type 21's in-run modes are 35 to 41.
    static constexpr int MODE_021_SUBTRACT_1DIGIT_FROM_2DIGIT = 36;
    static constexpr int MODE_021_SUBTRACT_2_2DIGITS_NUMBERS = 37;
    static constexpr int MODE_021_SUBTRACT_MULTIPLES_OF_10 = 38;
    static constexpr int MODE_021_SUBTRACT_MULTIPLES_OF_100 = 39;
    static constexpr int MODE_021_SUBTRACT_MULTIPLES_OF_10_OR_100 = 40;
    static constexpr int MODE_021_SUBTRACT_3DIGIT_NUMBERS = 41;
    // 120 lies between the two game type 23 values 119 and 121, so the block from 118 to 124 mixes
    // four game types.
    static constexpr int MODE_021_BALANCE_EQUATIONS_UP_TO_2DIGITS = 120;

    // Game type 22: grade 2 multiplication and division
    static constexpr int MODE_022_MULTIPLICATION_2_3_4 = 42;
    // Game type 22 fills 42 to 48: five multiplication modes, then two division modes.
    static constexpr int MODE_022_MULTIPLICATION_UP_TO_5 = 43;
    static constexpr int MODE_022_MULTIPLICATION_2_3_4_5_10 = 44;
    static constexpr int MODE_022_MULTIPLICATION_6_7_8_9 = 45;
    static constexpr int MODE_022_MULTIPLICATION_UP_TO_10 = 46;
    static constexpr int MODE_022_DIVISORS_QUOTIENTS_UP_TO_5 = 47;
    static constexpr int MODE_022_DIVISORS_QUOTIENTS_UP_TO_10 = 48;

    // Game type 23: grade 3 addition
    static constexpr int MODE_023_ADDITION_UP_TO_100 = 49;
    // Game type 23's in-run modes are 49 to 54.
    static constexpr int MODE_023_ADD_2_NUMBERS_UP_TO_3DIGITS = 50;
    static constexpr int MODE_023_ADD_3_NUMBERS_UP_TO_2DIGITS = 51;
    static constexpr int MODE_023_ADD_3_NUMBERS_UP_TO_3DIGITS = 52;
    static constexpr int MODE_023_ADD_2_NUMBERS_WITH_4DIGITS = 53;
    static constexpr int MODE_023_COMPLETE_SENTENCE_UP_TO_3DIGITS = 54;
    static constexpr int MODE_023_BALANCE_EQUATIONS_UP_TO_2DIGITS = 121;
    // 121 is declared before 119, so declaration order is not numeric order even inside one game
    // type.
    static constexpr int MODE_023_BALANCE_EQUATIONS_UP_TO_3DIGITS = 119;

    // Game type 24: grade 3 subtraction
    static constexpr int MODE_024_SUBTRACTION_UP_TO_100 = 55;
    // Game type 24's in-run values are 55 to 59. The two out-of-run modes are declared between
    // them, as 122 after 57 and 123 after 58.
    static constexpr int MODE_024_SUBTRACT_2_2DIGITS_NUMBERS = 56;
    static constexpr int MODE_024_SUBTRACT_2_3DIGITS_NUMBERS = 57;
    static constexpr int MODE_024_COMPLETE_SENTENCE_UP_TO_3DIGITS = 122;
    static constexpr int MODE_024_SUBTRACT_NUMBERS_WITH_4OR5DIGITS = 58;
    static constexpr int MODE_024_BALANCE_EQUATIONS_UP_TO_2DIGITS = 123;
    // A search by value for the first of 55..59 that is above 57 finds 58, even though 122 is
    // declared next in the source.
    static constexpr int MODE_024_BALANCE_EQUATIONS_UP_TO_3DIGITS = 59;

    // Game type 25: grade 3 multiplication
    static constexpr int MODE_025_MULTIPLY_2_3_4_5_10 = 60;
    // Game type 25 is the unbroken run 60 to 68, nine modes.
    static constexpr int MODE_025_MULTIPLY_6_7_8_9 = 61;
    static constexpr int MODE_025_TABLES_TO_10 = 62;
    static constexpr int MODE_025_TABLES_TO_12 = 63;
    static constexpr int MODE_025_MULTIPLY_NUMBERS_ENDING_IN_0 = 64;
    static constexpr int MODE_025_MULTIPLY_1DIGIT_BY_2DIGIT = 65;
    static constexpr int MODE_025_MULTIPLY_1DIGIT_BY_3DIGIT = 66;
    static constexpr int MODE_025_MULTIPLY_3_1DIGIT_NUMBERS = 67;
    static constexpr int MODE_025_MULTIPLY_BY_A_MULTIPLE_OF_10 = 68;

    // Game type 26: grade 3 division
    static constexpr int MODE_026_DIVISION_2_3_4_5_10 = 69;
    // Game type 26 opens with 69 to 73, five general division modes.
    static constexpr int MODE_026_DVISION_6_7_8_9 = 70;
    static constexpr int MODE_026_DIVISION_UP_TO_10 = 71;
    static constexpr int MODE_026_DIVISION_UP_TO_12 = 72;
    static constexpr int MODE_026_DIVIDE_NUMBERS_ENDING_IN_0 = 73;
    // DIVIDE_BY_1 is 212, while DIVIDE_BY_n for n from 2 to 10 is 72 + n. For example, DIVIDE_BY_7
    // is 72 + 7 = 79.
    static constexpr int MODE_026_DIVIDE_BY_1 = 212;
    static constexpr int MODE_026_DIVIDE_BY_2 = 74;
    static constexpr int MODE_026_DIVIDE_BY_3 = 75;
    static constexpr int MODE_026_DIVIDE_BY_4 = 76;
    static constexpr int MODE_026_DIVIDE_BY_5 = 77;
    static constexpr int MODE_026_DIVIDE_BY_6 = 78;
    static constexpr int MODE_026_DIVIDE_BY_7 = 79;
    static constexpr int MODE_026_DIVIDE_BY_8 = 80;
    static constexpr int MODE_026_DIVIDE_BY_9 = 81;
    static constexpr int MODE_026_DIVIDE_BY_10 = 82;
    // The multiply modes start with 213 for 1. MULTIPLY_BY_n for n from 2 to 9 is 202 + n, so
    // MULTIPLY_BY_5 is 207.
    static constexpr int MODE_026_MULTIPLY_BY_1 = 213;
    static constexpr int MODE_026_MULTIPLY_BY_2 = 204;
    static constexpr int MODE_026_MULTIPLY_BY_3 = 205;
    static constexpr int MODE_026_MULTIPLY_BY_4 = 206;
    static constexpr int MODE_026_MULTIPLY_BY_5 = 207;
    static constexpr int MODE_026_MULTIPLY_BY_6 = 208;
    static constexpr int MODE_026_MULTIPLY_BY_7 = 209;
    static constexpr int MODE_026_MULTIPLY_BY_8 = 210;
    static constexpr int MODE_026_MULTIPLY_BY_9 = 211;
    // 10 breaks the 202 + n rule: 202 + 10 would be 212, which is DIVIDE_BY_1, so it takes 214.
    static constexpr int MODE_026_MULTIPLY_BY_10 = 214;

    // Game type 27: grade 3 fractions and decimals
    static constexpr int MODE_027_ADD_FRAC_WITH_LIKE_DENOMINATOR = 83;
    // Game type 27's in-run modes are 83 to 89, and its eighth mode is 124.
    static constexpr int MODE_027_SUBTRACT_FRAC_WITH_LIKE_DENOMINATOR = 84;
    static constexpr int MODE_027_WRITE_FRAC_IN_LOWEST_TERMS = 85;
    static constexpr int MODE_027_ADD_DECIMALS = 86;
    static constexpr int MODE_027_SUBRACT_DECIMALS = 87;
    static constexpr int MODE_027_ADD_3_DECIMAL_NUMBERS = 88;
    static constexpr int MODE_027_CONVERT_DECIMALS_TO_FRACTIONS = 89;
    // 124 ends the out-of-run block 118..124; the next value, 125, opens game type 34.
    static constexpr int MODE_027_CONVERT_FRACTIONS_TO_DECIMALS = 124;

    // Game type 28: grade 4 multiplication
    static constexpr int MODE_028_MUL_FACTS_TO_10 = 90;
    // Game type 28 is the unbroken run 90 to 97.
    static constexpr int MODE_028_MUL_FACTS_TO_12 = 91;
    static constexpr int MODE_028_MUL_1DIGIT_BY_2DIGIT = 92;
    static constexpr int MODE_028_MUL_1DIGIT_BY_3DIGIT = 93;
    static constexpr int MODE_028_MUL_1DIGIT_BY_4DIGIT = 94;
    static constexpr int MODE_028_MUL_2DIGIT_BY_2DIGIT = 95;
    static constexpr int MODE_028_MUL_ENDING_ZEROES = 96;
    static constexpr int MODE_028_MUL_3_NUMBERS_UP_TO_10 = 97;

    // Game type 29: subtraction skill builders
    static constexpr int MODE_029_SUBTRACTING_1 = 98;
    // SUBTRACTING_n is 97 + n for n from 1 to 10. For example, SUBTRACTING_4 is 101 and
    // SUBTRACTING_10 is 107.
    static constexpr int MODE_029_SUBTRACTING_2 = 99;
    static constexpr int MODE_029_SUBTRACTING_3 = 100;
    static constexpr int MODE_029_SUBTRACTING_4 = 101;
    static constexpr int MODE_029_SUBTRACTING_5 = 102;
    static constexpr int MODE_029_SUBTRACTING_6 = 103;
    static constexpr int MODE_029_SUBTRACTING_7 = 104;
    static constexpr int MODE_029_SUBTRACTING_8 = 105;
    static constexpr int MODE_029_SUBTRACTING_9 = 106;
    static constexpr int MODE_029_SUBTRACTING_10 = 107;

    // Game type 30: addition skill builders
    static constexpr int MODE_030_ADDING_1 = 108;
    // ADDING_n is 107 + n for n from 1 to 10. For example, ADDING_10 is 117, and the next value,
    // 118, belongs to game type 18.
    static constexpr int MODE_030_ADDING_2 = 109;
    static constexpr int MODE_030_ADDING_3 = 110;
    static constexpr int MODE_030_ADDING_4 = 111;
    static constexpr int MODE_030_ADDING_5 = 112;
    static constexpr int MODE_030_ADDING_6 = 113;
    static constexpr int MODE_030_ADDING_7 = 114;
    static constexpr int MODE_030_ADDING_8 = 115;
    static constexpr int MODE_030_ADDING_9 = 116;
    static constexpr int MODE_030_ADDING_10 = 117;

    // Game type 34: grade 4 division
    static constexpr int MODE_034_DIV_FACTS_TO_12 = 125;
    // Game type 34 takes 125 to 131, seven modes, all in run.
    static constexpr int MODE_034_DIV_2DIGIT_BY_1DIGIT = 126;
    static constexpr int MODE_034_DIV_3DIGIT_BY_1DIGIT = 127;
    static constexpr int MODE_034_DIV_3DIGIT_BY_2DIGIT = 128;
    static constexpr int MODE_034_DIV_4DIGIT_BY_1DIGIT = 129;
    static constexpr int MODE_034_DIV_4DIGIT_BY_2DIGIT = 130;
    static constexpr int MODE_034_DIV_NUM_ENDING_IN_0 = 131;

    // Game type 35: grade 4 fractions
    static constexpr int MODE_035_ADD_FRAC_WITH_LIKE_DENOM = 132;
    // Game type 35 fills 132 to 141, ten modes.
    static constexpr int MODE_035_SUBTACT_FRAC_WITH_LIKE_DENOM = 133;
    static constexpr int MODE_035_ADD_MIXED_NUM_WITH_LIKE_DENOM = 134;
    static constexpr int MODE_035_SUBTRACT_MIXED_NUM_WITH_LIKE_DENOM = 135;
    static constexpr int MODE_035_ADD_FRAC_WITH_UNLIKE_DENOM = 136;
    static constexpr int MODE_035_SUBTRAC_FRAC_WITH_UNLIKE_DENOM = 137;
    static constexpr int MODE_035_ADD_FRAC_WITH_DENOM_10_100 = 138;
    static constexpr int MODE_035_ADD_MIXED_NUM_WITH_UNLIKE_DENOM = 139;
    static constexpr int MODE_035_SUBTRACT_MIXED_NUM_WITH_UNLIKE_DENOM = 140;
    static constexpr int MODE_035_MULTIPLY_FRAC_BY_1DIGIT_WHOLE_NUM = 141;

    // Game type 36: grade 4 decimals
    static constexpr int MODE_036_ADD_DECIMALS = 142;
    // Game type 36's in-run modes are 142 to 149.
    static constexpr int MODE_036_SUBTRACT_DECIMALS = 143;
    static constexpr int MODE_036_ADD_3_DECIMALS = 144;
    static constexpr int MODE_036_CONVERT_DECIMALS_TO_FRAC = 145;
    static constexpr int MODE_036_CONVERT_FRAC_TO_DECIMALS_DENOM_10_100 = 146;
    static constexpr int MODE_036_CONVERT_FRAC_TO_DECIMALS = 147;
    static constexpr int MODE_036_ROUND_DECIMALS_TO_WHOLE_NUMBERS = 148;
    static constexpr int MODE_036_ROUND_DECIMALS_TO_TENTH = 149;
    // 203 lies just above game type 42's last mode, 202, and just below game type 26's 204.
    static constexpr int MODE_036_ROUND_DECIMALS_TO_HUNDREDTH = 203;

    // Game type 37: grade 5 decimals
    static constexpr int MODE_037_ADD_DECIMALS = 150;
    // Game type 37 is the unbroken run 150 to 159.
    static constexpr int MODE_037_SUBTRACT_DECIMALS = 151;
    static constexpr int MODE_037_MULT_DECIMAL_BY_POWER_OF_10 = 152;
    static constexpr int MODE_037_MULT_DECIMAL_BY_1DIGIT = 153;
    static constexpr int MODE_037_MULT_DECIMALS = 154;
    static constexpr int MODE_037_DIVIDE_DECIMAL_BY_POWER_OF_10 = 155;
    static constexpr int MODE_037_DIVIDE_NUM_WITH_DECIMAL_QUOTIENTS = 156;
    static constexpr int MODE_037_DIVIDE_DECIMALS = 157;
    static constexpr int MODE_037_CONVERT_DECIMALS_TO_FRAC = 158;
    static constexpr int MODE_037_CONVERT_FRAC_TO_DECIMALS = 159;

    // Game type 38: grade 5 adding and subtracting fractions
    static constexpr int MODE_038_ADD_FRAC_WITH_LIKE_DENOM = 160;
    // Game type 38's modes run from 160 to 165 and then go on at 167.
    static constexpr int MODE_038_SUBTRAC_FRAC_WITH_LIKE_DENOM = 161;
    static constexpr int MODE_038_ADD_MIXED_NUM_WITH_LIKE_DENOM = 162;
    static constexpr int MODE_038_SUBTRACT_MIXED_NUM_WITH_LIKE_DENOM = 163;
    static constexpr int MODE_038_ADD_FRAC_WITH_UNLIKE_DENOM = 164;
    static constexpr int MODE_038_SUBTRAC_FRAC_WITH_UNLIKE_DENOM = 165;
    // A loop over game type 38 from 160 to 168 meets nine values, but only eight of them have
    // names here.
    static constexpr int MODE_038_ADD_MIXED_NUM_WITH_UNLIKE_DENOM = 167;
    static constexpr int MODE_038_SUBTRACT_MIXED_NUM_WITH_UNLIKE_DENOM = 168;

    // Game type 39: grade 5 multiplying and dividing fractions
    static constexpr int MODE_039_MULT_FRAC_BY_WHOLE_NUM = 169;
    // Game type 39 takes 169 to 177, nine modes.
    static constexpr int MODE_039_MULT_FRACTIONS = 170;
    static constexpr int MODE_039_MULT_MIXED_NUM_BY_WHOLE_NUM = 171;
    static constexpr int MODE_039_MULT_MIXED_NUM_BY_FRAC = 172;
    static constexpr int MODE_039_MULT_MIXED_NUMBERS = 173;
    static constexpr int MODE_039_DIVIDE_FRAC_BY_WHOLE_NUM = 174;
    static constexpr int MODE_039_DIVIDE_WHOLE_NUM_BY_FRAC = 175;
    static constexpr int MODE_039_DIVIDE_FRACTIONS = 176;
    static constexpr int MODE_039_DIVIDE_FRAC_AND_MIXED_NUMBERS = 177;

    // Game type 40: grade 6 decimals
    static constexpr int MODE_040_CONVERT_DECIMALS_TO_MIXED_NUM = 178;
    // Game type 40 takes 178 to 185, eight modes.
    static constexpr int MODE_040_CONVERT_MIXED_NUM_TO_DECIMALS = 179;
    static constexpr int MODE_040_ADD_DECIMALS = 180;
    static constexpr int MODE_040_SUBTRACT_DECIMALS = 181;
    static constexpr int MODE_040_MULT_DECIMALS = 182;
    static constexpr int MODE_040_MULT_DECIMALS_BY_POWER_OF_10 = 183;
    static constexpr int MODE_040_DIVIDE_DECIMALS_BY_POWER_OF_10 = 184;
    static constexpr int MODE_040_DIVIDE_DECIMALS = 185;

    // Game type 41: grade 6 fractions and mixed numbers
    static constexpr int MODE_041_WRITE_FRAC_LOWEST_TERMS = 186;
    // Game type 41 takes 186 to 195, ten modes.
    static constexpr int MODE_041_ADD_FRAC_WITH_LIKE_DENOM = 187;
    static constexpr int MODE_041_ADD_FRAC_WITH_UNLIKE_DENOM = 188;
    static constexpr int MODE_041_SUBTRAC_FRAC_WITH_LIKE_DENOM = 189;
    static constexpr int MODE_041_SUBTRAC_FRAC_WITH_UNLIKE_DENOM = 190;
    static constexpr int MODE_041_MULT_FRAC_AND_MIXED_NUM = 191;
    static constexpr int MODE_041_MULT_MIXED_NUM_BY_WHOLE_NUM = 192;
    static constexpr int MODE_041_DIVIDE_FRAC_AND_MIXED_NUM = 193;
    static constexpr int MODE_041_DIVIDE_MIXED_NUM_BY_WHOLE_NUM = 194;
    static constexpr int MODE_041_CONVERT_FRAC_TO_DECINALS = 195;

    // Game type 42: grade 6 integers
    static constexpr int MODE_042_ADD_INTEGERS = 196;
    // Game type 42 takes 196 to 202: four two-number modes, then three three-number modes.
    static constexpr int MODE_042_SUBTRACT_INTEGERS = 197;
    static constexpr int MODE_042_MULTIPLY_INTEGERS = 198;
    static constexpr int MODE_042_DIVIDE_INTEGERS = 199;
    static constexpr int MODE_042_ADD_3_INTEGERS = 200;
    static constexpr int MODE_042_SUBTRACT_3_INTEGERS = 201;
    static constexpr int MODE_042_MULTIPLY_3_INTEGERS = 202;

    // Game type 43: generic remake (this product: 215 to 220)
    static constexpr int MODE_REMAKE_215_ADDIEREN_10 = 215;
    // Each remake name carries its own value, so MODE_REMAKE_250_MULTIPLICATION_x6 is 250. The run
    // is unbroken from 215 to 282, which is 68 modes.
    static constexpr int MODE_REMAKE_216_ADDIEREN_10 = 216;
    static constexpr int MODE_REMAKE_217_ADDIEREN_10 = 217;
    static constexpr int MODE_REMAKE_218_SUBTRACT_10 = 218;
    static constexpr int MODE_REMAKE_219_SUBTRACT_10 = 219;
    static constexpr int MODE_REMAKE_220_SUBTRACT_10 = 220;
    static constexpr int MODE_REMAKE_221_ADDIEREN_20 = 221;
    static constexpr int MODE_REMAKE_222_ADDIEREN_20 = 222;
    static constexpr int MODE_REMAKE_223_ADDIEREN_20 = 223;
    static constexpr int MODE_REMAKE_224_SUBTRACT_20 = 224;
    static constexpr int MODE_REMAKE_225_SUBTRACT_20 = 225;
    static constexpr int MODE_REMAKE_226_SUBTRACT_20 = 226;
    // The additions and subtractions come in threes: three modes for each operation at each bound,
    // 10 then 20 then 100.
    static constexpr int MODE_REMAKE_227_ADDIEREN_100 = 227;
    static constexpr int MODE_REMAKE_228_ADDIEREN_100 = 228;
    static constexpr int MODE_REMAKE_229_ADDIEREN_100 = 229;
    static constexpr int MODE_REMAKE_230_SUBTRACT_100 = 230;
    static constexpr int MODE_REMAKE_231_SUBTRACT_100 = 231;
    static constexpr int MODE_REMAKE_232_SUBTRACT_100 = 232;
    // MULTIPLICATION_nx is 232 + n for n from 1 to 12. For example, 7x is 239.
    static constexpr int MODE_REMAKE_233_MULTIPLICATION_1x = 233;
    static constexpr int MODE_REMAKE_234_MULTIPLICATION_2x = 234;
    static constexpr int MODE_REMAKE_235_MULTIPLICATION_3x = 235;
    static constexpr int MODE_REMAKE_236_MULTIPLICATION_4x = 236;
    static constexpr int MODE_REMAKE_237_MULTIPLICATION_5x = 237;
    static constexpr int MODE_REMAKE_238_MULTIPLICATION_6x = 238;
    static constexpr int MODE_REMAKE_239_MULTIPLICATION_7x = 239;
    static constexpr int MODE_REMAKE_240_MULTIPLICATION_8x = 240;
    static constexpr int MODE_REMAKE_241_MULTIPLICATION_9x = 241;
    static constexpr int MODE_REMAKE_242_MULTIPLICATION_10x = 242;
    static constexpr int MODE_REMAKE_243_MULTIPLICATION_11x = 243;
    static constexpr int MODE_REMAKE_244_MULTIPLICATION_12x = 244;
    // MULTIPLICATION_xn is 244 + n for n from 1 to 12. For example, x12 is 256.
    static constexpr int MODE_REMAKE_245_MULTIPLICATION_x1 = 245;
    static constexpr int MODE_REMAKE_246_MULTIPLICATION_x2 = 246;
    static constexpr int MODE_REMAKE_247_MULTIPLICATION_x3 = 247;
    static constexpr int MODE_REMAKE_248_MULTIPLICATION_x4 = 248;
    static constexpr int MODE_REMAKE_249_MULTIPLICATION_x5 = 249;
    static constexpr int MODE_REMAKE_250_MULTIPLICATION_x6 = 250;
    static constexpr int MODE_REMAKE_251_MULTIPLICATION_x7 = 251;
    static constexpr int MODE_REMAKE_252_MULTIPLICATION_x8 = 252;
    static constexpr int MODE_REMAKE_253_MULTIPLICATION_x9 = 253;
    static constexpr int MODE_REMAKE_254_MULTIPLICATION_x10 = 254;
    static constexpr int MODE_REMAKE_255_MULTIPLICATION_x11 = 255;
    static constexpr int MODE_REMAKE_256_MULTIPLICATION_x12 = 256;
    // Three multiplication modes at 257 to 259 are followed by three division modes at 260 to 262.
    static constexpr int MODE_REMAKE_257_MULTIPLICATION_100 = 257;
    static constexpr int MODE_REMAKE_258_MULTIPLICATION_100 = 258;
    static constexpr int MODE_REMAKE_259_MULTIPLICATION_100 = 259;
    static constexpr int MODE_REMAKE_260_DIVISION_100 = 260;
    static constexpr int MODE_REMAKE_261_DIVISION_100 = 261;
    static constexpr int MODE_REMAKE_262_DIVISION_100 = 262;
    // 10x10_nx is 262 + n for n from 1 to 10. For example, 10x is 272.
    static constexpr int MODE_REMAKE_263_10x10_1x = 263;
    static constexpr int MODE_REMAKE_264_10x10_2x = 264;
    static constexpr int MODE_REMAKE_265_10x10_3x = 265;
    static constexpr int MODE_REMAKE_266_10x10_4x = 266;
    static constexpr int MODE_REMAKE_267_10x10_5x = 267;
    static constexpr int MODE_REMAKE_268_10x10_6x = 268;
    static constexpr int MODE_REMAKE_269_10x10_7x = 269;
    static constexpr int MODE_REMAKE_270_10x10_8x = 270;
    static constexpr int MODE_REMAKE_271_10x10_9x = 271;
    static constexpr int MODE_REMAKE_272_10x10_10x = 272;
    // 10x10_xn is 272 + n. For example, x10 is 282, the largest mode value here.
    static constexpr int MODE_REMAKE_273_10x10_x1 = 273;
    static constexpr int MODE_REMAKE_274_10x10_x2 = 274;
    static constexpr int MODE_REMAKE_275_10x10_x3 = 275;
    static constexpr int MODE_REMAKE_276_10x10_x4 = 276;
    static constexpr int MODE_REMAKE_277_10x10_x5 = 277;
    static constexpr int MODE_REMAKE_278_10x10_x6 = 278;
    static constexpr int MODE_REMAKE_279_10x10_x7 = 279;
    static constexpr int MODE_REMAKE_280_10x10_x8 = 280;
    static constexpr int MODE_REMAKE_281_10x10_x9 = 281;
    static constexpr int MODE_REMAKE_282_10x10_x10 = 282;

    // Task-type indexes: the four task-type buttons, the second index of the
    // level table and of the star totals.
    static constexpr int TASK_TYPE_1 = 0;
    // TASK_TYPE_k is k - 1, so the valid indexes are 0 to 3 and an array of four entries covers
    // them all.
    static constexpr int TASK_TYPE_2 = 1;
    static constexpr int TASK_TYPE_3 = 2;
    static constexpr int TASK_TYPE_4 = 3;

    // Range indexes: the six range buttons, the first index of the level table
    // and of the star totals.
    static constexpr int GAME_TASK_RANGE_1 = 0;
    // GAME_TASK_RANGE_k is k - 1, so the indexes run from 0 to 5. A range index always comes
    // before the task-type index, so RANGE_3 with TASK_TYPE_2 is the pair [2][1].
    static constexpr int GAME_TASK_RANGE_2 = 1;
    static constexpr int GAME_TASK_RANGE_3 = 2;
    static constexpr int GAME_TASK_RANGE_4 = 3;
    static constexpr int GAME_TASK_RANGE_5 = 4;
    static constexpr int GAME_TASK_RANGE_6 = 5;

    // Element indexes of a level record.
    static constexpr int TYPE = 0;                      // level type
    // The four element indexes are 0 to 3, so a level record needs at least four elements for each
    // of them to be read.
    static constexpr int UNLOCKED = 1;                  // unlocked flag
    static constexpr int NUMBER_OF_STARS = 2;           // stars earned
    static constexpr int NUMBER_OF_STARS_TO_UNLOCK = 3; // star total needed

    // Level types: one of the regular levels 0..13, or the star level 14.
    static constexpr int LEVEL_TYPE_REGULAR = 0;
    // These are the only two level type values, so a TYPE element holding anything else matches
    // neither.
    static constexpr int LEVEL_TYPE_BIGSTAR = 1;

    // The most tasks a level can ask (segments of the game view's progress bar).
    static constexpr int MAX_NUM_OF_QUESTIONS = 30;
};
