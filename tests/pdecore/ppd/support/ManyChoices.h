// An option with very many choices, made in memory.
#pragma once

#include <cstdio>
#include <cstring>
#include <vector>

#include "host/print/cups_ppd.h"

// Gives a parsed option `count` choices W0, W1, ..., the last one the
// default, for one test (libcups itself takes minutes under the sanitizers
// to parse that many), and gives the parser's own back before the close.
class ManyChoices {
 public:
  ManyChoices(ppd_option_t* option, int count)
      : option_(option),
        choices_(size_t(count)),
        savedChoices_(option->choices),
        savedCount_(option->num_choices) {
    std::memcpy(savedDefault_, option->defchoice, sizeof savedDefault_);
    for (int i = 0; i < count; ++i) {
      ppd_choice_t& choice = choices_[size_t(i)];
      std::snprintf(choice.choice, sizeof choice.choice, "W%d", i);
      std::snprintf(choice.text, sizeof choice.text, "Weight %d", i);
      choice.option = option;
    }
    std::snprintf(option->defchoice, sizeof option->defchoice, "W%d", count - 1);
    option->choices = choices_.data();
    option->num_choices = count;
  }
  ~ManyChoices() {
    option_->choices = savedChoices_;
    option_->num_choices = savedCount_;
    std::memcpy(option_->defchoice, savedDefault_, sizeof savedDefault_);
  }
  ManyChoices(const ManyChoices&) = delete;
  ManyChoices& operator=(const ManyChoices&) = delete;

 private:
  ppd_option_t* option_;
  std::vector<ppd_choice_t> choices_;
  ppd_choice_t* savedChoices_;
  int savedCount_;
  char savedDefault_[sizeof(ppd_option_t::defchoice)];
};
