// RoundFlow: being written.
