// CardPicker: being written.
