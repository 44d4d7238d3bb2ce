/*
 * Tests how a locale string becomes a language: the primary subtag in lower case, or "en" for C,
 * POSIX, an empty string and anything not two or three letters long. Also tests which environment
 * variable wins and whether a chosen language overrides them.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "SetEnv.h"
#include "platform/Capabilities.h"

TEST(Capabilities, LanguageIsTheLowerCasePrimarySubtag)
{
    // "fil" is kept as a three-letter code, while "d" and "deutsch" fall back to "en".
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de"}, {"de", "de"},       {"RU_ru", "ru"},   {"pt-BR", "pt"}, {"fr_CA@euro", "fr"},
        {"nb_NO.utf8", "nb"},  {"sr@latin", "sr"}, {"fil_PH", "fil"}, {"C", "en"},     {"C.UTF-8", "en"},
        {"POSIX", "en"},       {"", "en"},         {"1234", "en"},    {"d", "en"},     {"deutsch", "en"},
    };
    for (const auto& [locale, expected] : cases)
        EXPECT_EQ(Capabilities::normaliseLanguage(locale), expected) << locale;
}

TEST(Capabilities, EnvironmentOrderIsLcAllThenLcMessagesThenLang)
{
    struct Env {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    };
    const Env cases[] = {
        {"de_DE.UTF-8", "fr_FR", "ru_RU", "de"},
        {"", "fr_FR", "ru_RU", "fr"},
        {nullptr, nullptr, "ru_RU.UTF-8", "ru"},
        {nullptr, nullptr, nullptr, "en"},
    };
    for (const auto& c : cases) {
        setOrUnsetEnv("LC_ALL", c.lcAll);
        setOrUnsetEnv("LC_MESSAGES", c.lcMessages);
        setOrUnsetEnv("LANG", c.lang);
        EXPECT_EQ(Capabilities::languageFromEnvironment(), c.expected);
    }
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::unsetenv("LANG");
}

TEST(Capabilities, ChosenLanguageWinsAndDebugAidsAreOffByDefault)
{
    Capabilities::setLanguage("ru_RU.UTF-8");
    EXPECT_EQ(Capabilities::language(), "ru");
    // The choice is reset so that later tests see the environment's language again.
    Capabilities::resetLanguage();
    EXPECT_FALSE(Capabilities::isDebugger());
}
