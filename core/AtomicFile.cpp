// AtomicFile: being written.
