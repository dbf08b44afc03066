// Statistics: being written.
