#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/Types.h"
#include "engine/core/Json.h"

namespace engine {
class PreferenceStore;
}

// Everything that is remembered between runs: one entry of the preference store for each name, holding JSON.
// The owner of a value loads it once and saves it after every change. Nothing here throws.
//
//     DataSave::Load("DailyTime", dailyTime, DataSave::Within(0, 7));
//     DataSave::SetDataCloud("DailyTime", dailyTime);
namespace tarvek::DataSave {

inline constexpr std::string_view projectName = "Tarvek";

template <class T>
using Callback = std::type_identity_t<std::function<void(const T&)>>;

// Makes a stored value usable: keeps what is sound in `value` and takes the rest from `fallback`, the default.
// A value that it changes is logged and stored again.
template <class T>
using Repair = std::type_identity_t<std::function<void(T& value, const T& fallback)>>;

// A Repair for a number or an enumeration: outside these limits, both included, it takes its default.
template <class Limit>
auto Within(Limit min, Limit max) {
    return [=](auto& value, const auto& fallback) {
        if (value < min || value > max) value = fallback;
    };
}

template <class Limit>
auto AtLeast(Limit min) {
    return [=](auto& value, const auto& fallback) {
        if (value < min) value = fallback;
    };
}

// A Repair for a list that must be as long as its default.
inline constexpr auto kSameLength = [](auto& list, const auto& fallback) {
    while (list.size() < fallback.size()) list.push_back(fallback[list.size()]);
    list.resize(fallback.size());
};

// While one exists, every value saved, here or in any call below, waits to be stored in one commit with the others
// when the outermost one ends. An action that saves several values is kept whole: a kill leaves all of it or none.
// A batch left by an exception takes back what was saved under it, so that a failure half-way saves none of it.
//
// The application opens one around every input and every callback of the engine, so each tap, timer and frame step
// of a component is already one commit with all it causes; a batch of its own is needed only where the work is not
// started by the engine.
//
//     const DataSave::Batch batch;
//     DataSave::SetDataCloud("Gem", gems);
//     DataSave::SetDataCloud("ShopMessage", shop);
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

private:
    friend void RunAsOneAction(void (*work)(void*), void* context);
    Batch(PreferenceStore& store, int exceptions);
    void End(bool keep) const;

    PreferenceStore& store;
    int exceptions;
};

// Runs `work(context)` under a batch, and lets its exceptions through. The same as a Batch around it, for the
// engine's callbacks, of which there are thousands a frame.
void RunAsOneAction(void (*work)(void*), void* context);

// From Hold to Release nothing is stored, and all that is saved meanwhile goes in one commit with what is saved up
// to Release: for an action whose end comes frames later from outside the game, such as a video and its reward.
// Whoever holds must release whatever the outcome. The end of the game stores what is held all the same.
void Hold();
void Release();

// Makes one last try to store what is waiting, before the end. Answers the names of the values that are still not
// stored, and that this run therefore loses.
std::vector<std::string> StoreBeforeTheEnd();

// The player has read that progress cannot be saved; he is not told again until the next failure after a success.
void SaveFailureRead();

namespace detail {

std::string Read(std::string_view name);
void Write(std::string_view name, const std::string& text);
// Logs what could not be read, and answers whether the rest is of use.
bool Accept(std::string_view name, const JsonReport& report);
void StoreRepaired(std::string_view name, const std::string& text);
void LogFailures(std::string_view name, const std::function<void()>& work);

}  // namespace detail

// Stores `data` at once, or at the end of the batch, and then hands it to `callback`.
template <class T>
void SetDataCloud(std::string_view dataname, const T& data, Callback<T> callback = {}) {
    detail::LogFailures(dataname, [&] {
        detail::Write(dataname, ToJson(data));
        if (callback) callback(data);
    });
}

// Whether there is an entry under this name, readable or not.
inline bool Exists(std::string_view dataname) {
    return !detail::Read(dataname).empty();
}

// Hands the stored value to `callbackSuccess`. When nothing is stored, stores `originData` and hands that to
// `callbackInit`. An entry that cannot be read as a T at all is logged and left alone, and neither is called.
template <class T>
void GetDataCloud(std::string_view dataname, Callback<T> callbackSuccess, const T& originData,
                  Callback<T> callbackInit = {}, Repair<T> repair = {}) {
    detail::LogFailures(dataname, [&] {
        if (!Exists(dataname)) return SetDataCloud(dataname, originData, callbackInit);

        T value = originData;
        const JsonReport report = FromJson(detail::Read(dataname), value);
        if (!detail::Accept(dataname, report)) return;

        const std::string asRead = ToJson(value);
        if (repair) repair(value, originData);
        const std::string repaired = ToJson(value);
        if (repaired != asRead || !report.problems.empty()) detail::StoreRepaired(dataname, repaired);
        callbackSuccess(value);
    });
}

// The usual load: `field` holds the default, and takes the stored value if there is a usable one.
template <class T>
void Load(std::string_view dataname, T& field, Repair<T> repair = {}) {
    GetDataCloud<T>(
        dataname, [&field](const T& stored) { field = stored; }, field, {}, std::move(repair));
}

}  // namespace tarvek::DataSave
