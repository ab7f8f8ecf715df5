#pragma once

#include "engine/scene/node.h"
#include "player/meta/event_list.h"
#include "player/profile/task_info.h"
#include "ui/callback.h"

/// The rows of the task and event list, each built on an empty card. `onFinish` runs when the row has done its part:
/// after the reward has flown in, by when the list may be gone, or when a download has begun.
namespace screens {

void fillTaskRow(engine::Node& card, const player::TaskData& task, ui::Callback onFinish);
void fillEventRow(engine::Node& card, const player::EventEntry& entry, ui::Callback onFinish);
/// The row that ends every list.
void fillClosingRow(engine::Node& card);

}  // namespace screens
