#pragma once

#include <functional>
#include <memory>

namespace engine {

class Motion;
class Node;

/// A description of something that a node does over time. It is a value: copy it, keep it, and give it to
/// `Node::run` of any number of nodes. The functions of "engine/actions/actions.h" make and combine them.
class Action {
public:
    using Starter = std::function<std::unique_ptr<Motion>(Node&)>;

    /// Does nothing and takes no time.
    Action() = default;
    Action(double seconds, Starter starter);

    /// In seconds; infinite for one that repeats for ever.
    double duration() const { return _duration; }
    /// Begins one performance, from the state that the node has now.
    std::unique_ptr<Motion> start(Node& node) const;

private:
    double _duration = 0;
    std::shared_ptr<const Starter> _starter;
};

}  // namespace engine
