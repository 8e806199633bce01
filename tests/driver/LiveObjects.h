#pragma once

#include <QString>

#include <map>

namespace driver {

/// Counts the objects made from its start on and still alive, by class: what a screen left behind shows here.
/// One at a time; objects of any thread count.
class LiveObjects {
public:
    LiveObjects();
    ~LiveObjects();
    LiveObjects(const LiveObjects&) = delete;
    LiveObjects& operator=(const LiveObjects&) = delete;

    /// Those alive now, by class name.
    std::map<QString, int> ByClass() const;
};

} // namespace driver
