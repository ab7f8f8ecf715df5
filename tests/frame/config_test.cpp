#include "frame/config/settings.h"
#include "frame/deploy/deploy_manager.h"
#include "frame/host_fixture.h"
#include "frame/localization/localization_manager.h"
#include "frame/network/server_urls.h"
#include "platform/bridge/native_bridge.h"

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

    for (const auto* bad :
         {"", "[]", "{", R"({"verifyKey": 5})", R"({"cipherKey": ""})", R"({"gameHost": "ftp://a"})"}) {
        EXPECT_FALSE(AppConfig::parse(bad)) << bad;
    }
}

TEST_F(Configuration, ThePlayersSwitchesStartOnAndAreStoredAtOnce) {
    Settings settings(host.preferences);
    EXPECT_TRUE(settings.isSoundEnabled() && settings.isMusicEnabled());
    settings.enableMusic(false);

    platform::Preferences stored(host.files);
    const Settings nextRun(stored);
    EXPECT_TRUE(nextRun.isSoundEnabled());
    EXPECT_FALSE(nextRun.isMusicEnabled());
}

TEST_F(Configuration, ThePackageNameComesFromThePhoneSideOnAndroidAlone) {
    platform::NativeBridge bridge;
    const DeployManager android(platform::TargetPlatform::android, bridge);
    EXPECT_EQ(android.getGamePackageName(), "");
    bridge.define(platform::bridge_class::DeviceHelper, "getPackageName", [] { return std::string("from.phone"); });
    EXPECT_EQ(android.getGamePackageName(), "from.phone");
    EXPECT_EQ(DeployManager(platform::TargetPlatform::iPad, bridge).getGamePackageName(), "com.brisvane.zentrik");
}

TEST_F(Configuration, TextsFallBackToEnglish) {
    constexpr std::string_view kTexts = R"({"of": {"en": "{} of {}", "jp": "{1}の{0}"}, "ok": {"en": "OK", "jp": ""}})";
    host.device.language = Language::other;
    const LocalizationManager french(host.device, kTexts);
    host.device.language = Language::japanese;
    const LocalizationManager japanese(host.device, kTexts);

    EXPECT_EQ(french.format("of", 1, "ten"), "1 of ten");
    EXPECT_EQ(japanese.format("of", 1, "ten"), "tenの1");
    EXPECT_EQ(japanese.getLocalizedString("of", true), "{} of {}");
    EXPECT_EQ(japanese.getLocalizedString("ok"), "OK");
    EXPECT_EQ(japanese.getLocalizedString("absent"), "");
}

TEST(Placeholders, NoTextOrValueCanMisfire) {
    const std::string values[] = {"{1}", "b"};
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{} {} {}", "{1} b {}"}, {"50% %s %n", "50% %s %n"}, {"{9}{-1}{x}", "{9}{-1}{x}"}, {"}{{1}}{", "}{b}{"}};
    for (const auto& [text, filled] : cases) EXPECT_EQ(fillPlaceholders(text, values), filled);
}

}  // namespace
}  // namespace frame
