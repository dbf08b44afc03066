// The table of every resource by kind and number: being written.
