// A stand-in for a panel: an object with named outlets and actions that
// records what the toolkit sends it.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/cf/CFBase.h"

class ActionRecorder : public NSObject {
 public:
  struct Call {
    std::string selector;
    NSObject* sender;
  };

  explicit ActionRecorder(std::set<std::string, std::less<>> actions,
                          std::set<std::string, std::less<>> outlets = {})
      : actions_(std::move(actions)), outlets_(std::move(outlets)) {}

  bool respondsToSelector(std::string_view selector) const override {
    return actions_.contains(selector);
  }
  bool performSelector(std::string_view selector, NSObject* sender) override {
    if (!respondsToSelector(selector)) return false;
    calls.push_back({std::string(selector), sender});
    return true;
  }
  // Stores outlets as given, not retained; null clears one.
  bool setValueForKey(std::string_view key, NSObject* value) override {
    if (!outlets_.contains(key)) return false;
    ++outletSets;
    if (value) {
      fields[std::string(key)] = value;
    } else {
      fields.erase(std::string(key));
    }
    return true;
  }

  std::vector<Call> calls;
  std::map<std::string, NSObject*> fields;
  int outletSets = 0;

 private:
  std::set<std::string, std::less<>> actions_;
  std::set<std::string, std::less<>> outlets_;
};
