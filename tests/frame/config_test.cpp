/*
 * These tests pin down how the game reads what it is given from outside: the settings file, the
 * stored switches, the phone side's answers and the translated texts. The fixture tests run on a
 * host whose folders start empty, so a value that nobody wrote shows its default. Settings pass
 * through AppConfig into ServerUrls, and texts pass through LocalizationManager, which picks a
 * language and fills the placeholders. The last two tests need no host: one reads the built text
 * file from the real package, the other calls fillPlaceholders directly.
 */
#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/json.h"
#include "frame/config/settings.h"
#include "frame/deploy/deploy_manager.h"
#include "frame/host_fixture.h"
#include "frame/localization/localization_manager.h"
#include "frame/network/server_urls.h"
#include "platform/bridge/native_bridge.h"
#include "platform/environment.h"

namespace frame {
namespace {

using platform::Language;
using Configuration = HostFixture;

TEST_F(Configuration, TheSettingsFileIsLaidOverTheDefaults) {
    const auto config = AppConfig::parse(R"({"gameHost": "https://a", "downloadHost": "http://b/x/", "typo": 1})");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->cipherKey, AppConfig().cipherKey);
    const ServerUrls urls = ServerUrls::from(*config);
    EXPECT_EQ(urls.REPORT_ERROR_URL, "https://a/commonserver/service/saverror.php");
    EXPECT_EQ(urls.DYNAMIC_UPDATE_URL, "https://a/pluvmarch/kq/resource.php");
    EXPECT_EQ(urls.DOWNLOAD_URL, "http://b/x/resource/1/k7/");
    EXPECT_TRUE(log.contains("typo"));

    // A file is refused as a whole when it is empty, cut off or not an object, and also when one
    // value has the wrong type, an empty key or a scheme like ftp.
    for (const auto* bad :
         {"", "[]", "{", R"({"verifyKey": 5})", R"({"cipherKey": ""})", R"({"gameHost": "ftp://a"})"}) {
        EXPECT_FALSE(AppConfig::parse(bad)) << bad;
    }
}

TEST_F(Configuration, ThePlayersSwitchesStartOnAndAreStoredAtOnce) {
    Settings settings(host.preferences);
    EXPECT_TRUE(settings.isSoundEnabled() && settings.isMusicEnabled());
    settings.enableMusic(false);

    // The first Preferences object is still alive here, so a second one over the same files sees
    // the change only if enableMusic wrote it immediately, not on destruction.
    platform::Preferences stored(host.files);
    const Settings nextRun(stored);
    EXPECT_TRUE(nextRun.isSoundEnabled());
    EXPECT_FALSE(nextRun.isMusicEnabled());
}

TEST_F(Configuration, ThePackageNameComesFromThePhoneSideOnAndroidAlone) {
    platform::NativeBridge bridge;
    const DeployManager android(platform::TargetPlatform::android, bridge);
    EXPECT_EQ(android.getGamePackageName(), "");
    // The function is defined after the DeployManager was built, yet its answer changes from empty
    // to "from.phone", so the bridge has to be asked at the call and not in the constructor.
    bridge.define(platform::bridge_class::DeviceHelper, "getPackageName", [] { return std::string("from.phone"); });
    EXPECT_EQ(android.getGamePackageName(), "from.phone");
    EXPECT_EQ(DeployManager(platform::TargetPlatform::iPad, bridge).getGamePackageName(), "com.brisvane.zentrik");
}

TEST_F(Configuration, TextsFallBackToEnglish) {
    constexpr std::string_view kTexts = R"({"of": {"en": "{} of {}", "jp": "{1}の{0}"}, "ok": {"en": "OK", "jp": ""}})";
    host.device.language = Language::other;
    const LocalizationManager french(host.device, kTexts);
    // The language is taken when a manager is built: the first one keeps giving English after this
    // change.
    host.device.language = Language::japanese;
    const LocalizationManager japanese(host.device, kTexts);

    EXPECT_EQ(french.format("of", 1, "ten"), "1 of ten");
    // Numbered placeholders let a translation reorder the values: {1} is "ten" and {0} is 1,
    // whereas bare {} takes them in turn.
    EXPECT_EQ(japanese.format("of", 1, "ten"), "tenの1");
    EXPECT_EQ(japanese.getLocalizedString("of", true), "{} of {}");
    // An empty translation counts as a missing one, so the English text is used.
    EXPECT_EQ(japanese.getLocalizedString("ok"), "OK");
    EXPECT_EQ(japanese.getLocalizedString("absent"), "");
}

/// The texts that the screens, the notifications and the phone side ask for by name.
constexpr std::string_view kNamedTexts = R"(
    ChristmasTip Claim Collect Completion_bonus Connect Copy_level_title Copy_tip Download FB_LOADING GiftCongrat
    Invite REWARD RULES Rank Rank_bonus Rank_rule Required VS_TIP VS_TITLE VS_WINNER_TIP VS_cat_descrip
    VS_dog_descrip VS_select VS_select_team addFriend addmoves adv_more_fish adv_tip_1 adv_tip_2
    arrowsetting_descrip asklives baggage booster_tip bottle_tip buy_descrip cake_exchange cake_info
    cake_not_enough cake_rule1 cake_rule2 cake_rule3 cake_rule4 cake_unfinished cat_vs_dog chris_rule_1
    chris_rule_2 chris_rule_3 chris_rule_4 chris_rule_5 collect_more_star common complete contact_us daily_bonus
    daily_word dailybonus_descrip deer_about_run dun_descrip1 dun_descrip2 dun_descrip3 dun_descrip4 dun_descrip5
    dun_descrip6 easter_egg easter_redeemed easter_refresh editguide1 editprofile ends_in endsformatstring_1
    endsformatstring_2 endsformatstring_3 endsformatstring_4 energy1_descrip energy5_descrip energy_tip1
    energy_tip3 energy_tip4 energy_tip5 energy_tip6 energyjar1 energyjar30 energyjar5 event event_expire event_tip1
    event_tip2 event_tip3 event_tip4 failed fb_diamond fbcaption forceremove_descrip fruit_jam fullheart game_title
    getmorelives have_problem help inbox invite_friend leader_askforlife leader_connect leader_descrip level_format
    level_info level_require_1 level_require_2 level_require_3 loading mail_tip1 mail_tip2 mail_tip3 mail_tip4 me
    move_ran_out moveadd5_descrip myFriend name_hint network_error newbie_task normal_tip notification_energy_full
    notification_weekendsale on_off pause play_descrip quit_ensure ragingox_tip rate_noreward_1 rate_noreward_2
    rate_star rate_us rearrange rearrange_descrip redeemDescrip redeemHelp1 redeemHelp2 redeemHelp3 redeemHelp4
    redeemHelp5 redeemTip redeemTitle redeem_booster redeem_placeholder redeem_tip_incorrect redeem_tip_used
    redeem_title remind reward score_info selectall selectfriends sendlives setting share_descrip shop shovel
    specialcreating_descrip spin_tip target target_tip taskInfo_1 taskInfo_2 taskInfo_3 taskInfo_4 taskInfo_5
    taskInfo_6 taskInfo_7 taskInfo_8 taskInfo_9 taskInfo_10 taskInfo_11 time_to_next_life tip unlocklevel vs_rule
    weeklybonus_descrip)";

TEST(ShippedTexts, EveryNamedTextHasEnglishAndJapaneseWords) {
    std::ifstream file(platform::packageFolder() + "res/texts.json");
    const std::string json{std::istreambuf_iterator<char>(file), {}};
    const auto texts = core::JsonReader::parse(json);
    // Without this stop, a missing file would be reported once for every name below.
    ASSERT_TRUE(texts.isObject()) << "the texts are not built";

    std::istringstream names{std::string(kNamedTexts)};
    for (std::string name; names >> name;) {
        const std::string english = texts[name]["en"].textOr();
        EXPECT_FALSE(english.empty()) << name;
        // Only a text with words needs a translation: "{}:{}:{}" reads the same everywhere.
        const bool hasWords = std::ranges::any_of(english, [](unsigned char c) { return std::isalpha(c) != 0; });
        EXPECT_TRUE(!hasWords || !texts[name]["jp"].textOr().empty()) << name;
    }
}

// Filling is a single pass. The first value is itself "{1}" and must come out unchanged instead of
// turning into "b". A placeholder with no matching value stays as written, such as the third {}
// for two values, or {9}, {-1} and {x}. In "}{{1}}{" just the inner {1} is replaced, which gives
// "}{b}{".
TEST(Placeholders, NoTextOrValueCanMisfire) {
    const std::string values[] = {"{1}", "b"};
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{} {} {}", "{1} b {}"}, {"50% %s %n", "50% %s %n"}, {"{9}{-1}{x}", "{9}{-1}{x}"}, {"}{{1}}{", "}{b}{"}};
    for (const auto& [text, filled] : cases) EXPECT_EQ(fillPlaceholders(text, values), filled);
}

}  // namespace
}  // namespace frame
