#pragma once

#include "engine/scene/object.h"

#include <deque>
#include <map>

namespace qorva {

/// Keeps spare copies of things that come and go often. They live under the manager's own object, named like their
/// template.
class PoolManager : public Component {
public:
    std::vector<Template> templates;

    /// The copy that has waited longest, made active; null, with two log lines, when there is no such pool.
    Object* getObject(const std::string& templateName);
    void returnObject(Object& object);

    static int getPoolSize(std::string_view name, bool initial);

private:
    struct Pool {
        Template recipe;
        std::deque<Object*> waiting = {};
    };

    void onCreate() override;
    void growPool(Pool& pool, int count);

    std::map<std::string, Pool> pools;
};

} // namespace qorva
