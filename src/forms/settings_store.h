// The window's values kept in the settings file (settings/settings_file.h), for every front
// end: the form's values and the settings table's are the same eight values in the same
// order.
#pragma once

#include <chrono>
#include <memory>

#include "forms/form_values.h"
#include "forms/main_form_core.h"
#include "settings/setting_values.h"
#include "settings/settings_file.h"

namespace youbi {

FormValues ToFormValues(const SettingValues& settings);
SettingValues ToSettingValues(const FormValues& values);

class SettingsFileStore final : public FormValueStore {
  public:
    explicit SettingsFileStore(std::shared_ptr<const SettingsFile> file);

    FormValues Read(const FormValues& defaults) override;
    SettingsWrite Write(const FormValues& values, FormValueSet changed,
                        std::chrono::milliseconds lockWait) override;

  private:
    std::shared_ptr<const SettingsFile> file_;
};

}  // namespace youbi
