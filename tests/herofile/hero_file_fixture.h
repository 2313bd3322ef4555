// A fixture for hero files: a temporary home whose support folder holds the
// heroes folder, the options key, headless dialogs whose texts are captured
// from standard error, and the current hero, the preferences and the play flag
// put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/plist_tag.h"
#include "engine/data/text_buffer.h"
#include "engine/dialogs/alert_dialogs.h"
#include "engine/files/file_finding.h"
#include "engine/files/paths.h"
#include "engine/text/strings.h"
#include "game/core/cipher_keys.h"
#include "game/core/data_files.h"
#include "game/core/game_state.h"
#include "game/herofile/hero_file.h"
#include "game/herofile/hero_file_items.h"
#include "game/screens/hero_list.h"
#include "game/screens/preferences.h"
#include "platform/toolkit/window_screen.h"
#include "support/alert_seams.h"
#include "support/temporary_home.h"

class HeroFileTest : public TemporaryHome {
protected:
    std::string support, heroes;

    void SetUp() override {
        TemporaryHome::SetUp();
        support = dataHome + "/Duravu to Vantrel";
        heroes = support + "/RU3 Heroes";
        std::filesystem::create_directories(heroes);
        homeFOLD = FileClassOfPath(app);
        supportFOLD = FileClassOfPath(support);
        CToPStr(kOptionsCryptKey, optionsCryptKEY);
        ShowAlertsHeadless();
        foundPrefs = PREFS;
        PREFS = Preferences{};
        foundPlaying = gamePLAY;
        gamePLAY = 0;
        saved = heroFILE;
        testing::internal::CaptureStderr();
        capturing = true;
    }

    void TearDown() override {
        if (capturing) testing::internal::GetCapturedStderr();
        capturing = false;
        heroFILE = saved;
        gamePLAY = foundPlaying;
        PREFS = foundPrefs;
        LeaveAlertsUnshown();
        TemporaryHome::TearDown();
    }

    // What the dialogs wrote since the last call.
    std::string Said() {
        if (!capturing) return "";
        const std::string text = testing::internal::GetCapturedStderr();
        testing::internal::CaptureStderr();
        return text;
    }

    // How often the part occurs in the text.
    static size_t Count(const std::string& text, const std::string& part) {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
        return n;
    }

    // The roster's names in the order it shows them.
    static std::vector<std::string> RosterNames() {
        std::vector<std::string> names;
        for (int16_t row = 0; row < heroLIST.NumEntries(); row++)
            names.push_back(heroLIST.GetEntryText(heroLIST.SortedEntry(row)));
        return names;
    }

    std::string HeroPath(const std::string& name) const { return heroes + "/" + name + ".ru3hero"; }

    // A record pointed at the hero file of that path, made empty when
    // missing (as a new hero's file is made before his first save).
    static void PointAt(HeroFile& hero, const std::string& path) {
        if (!std::filesystem::exists(path)) WriteFile(path, "");
        hero.file = FileClassOfPath(path);
    }

    // Writes a hero file whose items hold the given inner lists' texts,
    // stored as the game stores them unless the test says otherwise (the
    // cipher needs 32 bytes: give each list a key or two).
    static std::string OuterText(const PlistTag& prefs, const PlistTag& data, uint8_t compress = 1,
                                 const char* key = kOptionsCryptKey) {
        PlistRoot outer;
        for (const auto& [name, list] : {std::pair<const char*, const PlistTag*>{"Hero Prefs", &prefs},
                                         std::pair<const char*, const PlistTag*>{"Hero Data", &data}}) {
            TextBuffer text;
            list->SaveBuffer(&text);
            outer.SetData(name, text.Start(), text.DataSize(), compress, key);
        }
        TextBuffer text;
        outer.SaveBuffer(&text);
        return std::string(reinterpret_cast<const char*>(text.Start()), size_t(text.DataSize()));
    }

    // A saved hero of that name, skill and stock of rocks; its path.
    std::string SaveHero(const std::string& name, int8_t skill, uint8_t rocks) {
        HeroFile hero;
        hero.New(skill, 1);
        hero.heroInfo.rocks = rocks;
        PointAt(hero, HeroPath(name));
        EXPECT_EQ(hero.Save(0), 0);
        return HeroPath(name);
    }

private:
    HeroFile saved;
    Preferences foundPrefs;
    uint8_t foundPlaying = 0;
    bool capturing = false;
};
