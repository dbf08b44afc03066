// SettingsRecord: being written.
