#include "engine/host/Host.h"

#include "engine/core/Diagnostics.h"
#include "engine/core/JsonReader.h"

namespace engine {

bool HostObject::Flag(std::string_view field) const {
    const std::string text = Text(field);
    return text == "true" || text == "True" || text == "1";
}

std::string HostObject::Text(std::string_view field) const {
    const auto entry = fields->find(field);
    return entry == fields->end() ? "" : entry->second;
}

void Host::ReadFields(const std::filesystem::path& file) {
    // The parser's own message would quote the file, and the file may hold keys. A setting is one level down.
    const std::string text = Assets::ReadFile(file);
    const Json json = [&text] {
        try {
            return ParseJson(text, 2);
        } catch (const ContentError&) {
            return Json();
        }
    }();
    if (!json.is_object()) throw ContentError(file.string() + ": expected a JSON object");
    for (const auto& [name, value] : json.items()) {
        if (value.is_structured()) throw ContentError(file.string() + ": " + name + ": expected a flag or a text");
        SetField(name, value.is_string() ? value.get<std::string>() : value.dump());
    }
}

}  // namespace engine
