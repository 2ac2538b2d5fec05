#pragma once

#include <vector>

#include "platform/messagebox.h"

// Records every message box and answers Ok; installed for its lifetime.
class RecordedBoxes : public platform::MessageBoxPresenter {
 public:
  RecordedBoxes() { platform::SetMessageBoxPresenter(this); }
  ~RecordedBoxes() override { platform::SetMessageBoxPresenter(nullptr); }
  platform::MsgResult Show(const platform::MessageBoxCall& call) override {
    calls.push_back(call);
    return platform::MsgResult::Ok;
  }
  std::vector<platform::MessageBoxCall> calls;
};
