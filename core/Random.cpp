// Random: being written.
