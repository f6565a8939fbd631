#include "game/model/SharedObjectModel.h"

#include "game/Prelude.h"

namespace game {
namespace {

using Keys = SharedObjectVO;

constexpr int TIP_SHOWINGS = 5;

} // namespace

SharedObjectModel::SharedObjectModel() : _store(Runtime::current().platform().storage, device(), Keys::HALT_MURKON) {}

void SharedObjectModel::registerUser(const std::string& userName, const std::string& locale) {
    store().set({{Keys::USER_NAME, userName}, {Keys::USER_LOCALE, locale}});
}

std::string SharedObjectModel::getUserName() {
    return store().get<std::string>(Keys::USER_NAME).value_or("");
}

std::string SharedObjectModel::getUserLocale() {
    return store().get<std::string>(Keys::USER_LOCALE).value_or("");
}

void SharedObjectModel::changeLocale(const std::string& localeID) {
    store().set({{Keys::USER_LOCALE, localeID}}, {Keys::UPDATE_USER_LOCALE});
}

std::string SharedObjectModel::getUnconfirmedLocale() {
    return store().get<std::string>(Keys::UPDATE_USER_LOCALE).value_or("");
}

void SharedObjectModel::setUnconfirmedLocale(const std::string& localeID) {
    store().set({{Keys::UPDATE_USER_LOCALE, localeID}});
}

void SharedObjectModel::dropUnconfirmedLocale() {
    if (!getUnconfirmedLocale().empty())
        store().set({}, {Keys::UPDATE_USER_LOCALE});
}

void SharedObjectModel::updateCacheScore(int value) {
    // Only the service's answer clears the mark, so a best score set offline is still sent later.
    if (const auto best = getCacheScoreValue(); !best || *best < value)
        store().set({{Keys::CACHE_SCORE, value}, {Keys::UPDATE_CACHE_SCORE, true}});
}

std::optional<int> SharedObjectModel::getCacheScoreValue() {
    return store().get<int>(Keys::CACHE_SCORE);
}

void SharedObjectModel::disableUpdateScore() {
    store().set({{Keys::UPDATE_CACHE_SCORE, false}});
}

bool SharedObjectModel::isMarked(const char* key) {
    return store().get<bool>(key).value_or(false);
}

void SharedObjectModel::mark(const char* key) {
    store().set({{key, true}});
}

bool SharedObjectModel::hasShowingLeft(const char* key) {
    return store().get<int>(key).value_or(0) < TIP_SHOWINGS;
}

bool SharedObjectModel::useShowing(const char* key, void (*countIt)()) {
    if (!hasShowingLeft(key))
        return false;
    countIt();
    return true;
}

void SharedObjectModel::count(const char* key) {
    store().set({{key, store().get<int>(key).value_or(0) + 1}});
}

} // namespace game
