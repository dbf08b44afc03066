// SettingsStore: being written.
