// Strings: being written.
