/*
 * Maps a list kind to the length, command and name fields of a CommandRecord, and compares and
 * writes those fields for the list editor. FieldsOf returns pointers into the record, so a
 * ListFields is valid only while its record lives. FieldsDiffer and StoreFields share one command
 * comparison, so a command is written only where it was found to differ.
 */
#include "dialogs/list_fields.h"

#include <algorithm>

std::optional<ListFields> FieldsOf(CommandRecord& record, int kind) {
  switch (kind) {
    case 1:
      return ListFields{&record.RxCom1Len, &record.RxCom1Cmd, &record.RxCom1Info};
    case 2:
      return ListFields{&record.TxCom1BackLen, &record.TxCom1BackCmd, &record.TxCom1BackInfo};
    case 3:
      return ListFields{&record.TxCom1Len, &record.TxCom1Cmd, &record.TxCom1Info};
    case 4:
      return ListFields{&record.TxCom2Len, &record.TxCom2Cmd, &record.TxCom2Info};
    case 5:
      return ListFields{&record.RxCom2Len, &record.RxCom2Cmd, &record.RxCom2Info};
    default:
      return std::nullopt;
  }
}

// A negative length never passes, and neither does a text shorter than the length or one with a
// lower-case digit: len 4 with "0a1B" fails.
bool IsEditorCommand(std::int16_t len, const std::string& cmd) {
  return len >= 0 && static_cast<int>(cmd.size()) == len &&
         std::all_of(cmd.begin(), cmd.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
}

namespace {

// Only the first len bytes of the stored command count, with len taken from the new command. A
// stored Len 2 with text beginning "0A" equals a new "0A" whatever follows in the field.
bool CommandDiffers(const ListFields& fields, const std::string& cmd) {
  const auto len = static_cast<std::int16_t>(cmd.size());
  return *fields.Len != len || fields.Cmd->Left(len) != cmd;
}

}  // namespace

bool FieldsDiffer(const ListFields& fields, const std::string& info, const std::string& cmd,
                  bool withCommand) {
  return fields.Info->Read() != info || (withCommand && CommandDiffers(fields, cmd));
}

void StoreFields(const ListFields& fields, const std::string& info, const std::string& cmd,
                 bool withCommand, NameStore nameStore) {
  // Padded rewrites the name even when it reads the same, so its bytes take the padded form;
  // ValueChanged writes it only when Read differs.
  if (nameStore == NameStore::Padded || fields.Info->Read() != info) {
    fields.Info->Set(info);
  }
  if (withCommand && CommandDiffers(fields, cmd)) {
    fields.Cmd->Set(cmd);
    *fields.Len = static_cast<std::int16_t>(cmd.size());
  }
}
