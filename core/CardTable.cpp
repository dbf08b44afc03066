// CardTable: being written.
