#include "exercise.h"

// The input is the answer to every request. As each reader passes over what it does not know, one text can hold the
// members or the records of many endpoints.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    fuzz::DisklessRig rig;
    player::Services& services = rig.services();

    services.userData.loadData(
        core::JsonReader::parse(
            R"({"curLevel": 40, "advInfo2": {"_level": 20600001}, "vsInfo": {"_level": 20400001, "_teamType": 1}})"),
        player::RecordSource::saveFile);
    services.calendar.setActivities({{{0, 2 * rig.clock.now()}, player::ActivityType::levelcopy, 20200001, {}}});
    services.social.friends.push_back(std::make_shared<player::PlayerInfo>(services.social));
    services.social.friends.back()->setGameId("ann");

    rig.http.reply(platform::ScriptedHttp::kAnyEndpoint, input);
    services.serverManager.askForTime();
    services.serverManager.askForGiftTime();
    services.serverManager.askForActivityTime();
    services.serverManager.askForEventTime();
    rig.http.pump();
    services.dataManager.updateData(input, player::FormerAccount::same);
    services.statistics.sendPay(input);
    services.marketModel.purchaseFinish("super_pack_1", input);
    player::ScoreTable::fromJson(core::JsonReader::parse(input));
    fuzz::exercise(rig);
    return 0;
}
