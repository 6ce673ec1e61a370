#pragma once
#include <memory>
#include <string>
#include <vector>

class BaseMenu;

// The menus the display root can build by class name: exactly the nine
// full-screen menus, each built without arguments.
class MenuRegistry {
public:
    MenuRegistry() = delete;
    // A new menu of that class (already the current menu where it takes
    // that role), or nullptr for a name that is not registered.
    static std::shared_ptr<BaseMenu> build(const std::string& className);
    static bool knows(const std::string& className);
    static std::vector<std::string> names();
};
