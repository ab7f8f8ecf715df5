#pragma once

#include <vector>

#include "core/lifetime.h"
#include "player/meta/event_list.h"
#include "player/profile/task_info.h"
#include "ui/popup/pop_layer.h"

namespace engine {
class TableView;
}

namespace screens {

/// What can be earned outside the levels: the task ladder and the events, under tabs when there are both.
class LayerNewBie : public ui::PopLayer {
public:
    LayerNewBie();

protected:
    void CloseFunc() override;
    void onExit() override;

private:
    enum class Tab { tasks, events };

    void setChoosed(Tab tab);
    /// Reads the chosen tab's entries afresh.
    void initData();
    void fillRow(engine::Node& card, std::size_t index);
    void removeEvent(const player::EventEntry& entry);

    Tab _chosen = Tab::tasks;
    /// Only those of the chosen tab are held.
    std::vector<player::TaskData> _tasks;
    std::vector<player::EventEntry> _events;
    engine::TableView* _list = nullptr;
    core::Lifetime _lifetime;
};

}  // namespace screens
