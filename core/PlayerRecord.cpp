// PlayerRecord: being written.
