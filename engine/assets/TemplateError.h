#pragma once

#include <string>

namespace engine {

/// Why a template could not be loaded or built: the file, the path of the object inside it
/// ("level-1/door-1"), the field ("components[0].type", "ObjectDoor.m_key", "position") and what
/// was wrong. Parts that do not apply (a file that is not JSON has no object path) are empty.
struct TemplateError {
    std::string file;
    std::string objectPath;
    std::string field;
    std::string message;

    bool empty() const { return message.empty(); }
    /// One line: "levels/level-1.json: object 'level-1/door-1', field 'ObjectDoor.m_key': wants a number".
    std::string ToString() const;
};

}  // namespace engine
