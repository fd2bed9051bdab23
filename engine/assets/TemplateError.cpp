/*
 * Joins the parts of a template error that are present into one line, with "template" standing in
 * for an absent file name; a bare message is returned unchanged.
 */
#include "engine/assets/TemplateError.h"

namespace engine {

std::string TemplateError::ToString() const {
    if (file.empty() && objectPath.empty() && field.empty()) return message;
    std::string text = file.empty() ? std::string("template") : file;
    if (!objectPath.empty()) text += ": object '" + objectPath + "'";
    if (!field.empty()) text += (objectPath.empty() ? ": field '" : ", field '") + field + "'";
    return text + ": " + message;
}

}  // namespace engine
