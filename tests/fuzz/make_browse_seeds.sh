#!/usr/bin/env bash
# Makes the seeds of browse_fuzz in tests/fuzz/corpus/browse_fuzz with the sqlite3 shell: small
# databases of 512-byte pages (a few KB each) that between them hold tables with and without
# rowid, indexes, overflow pages, odd names and declared types, a view, a trigger, generated and
# checked columns, sqlite_sequence, and a WAL database with committed rows in its log, which
# the seed carries after the marker QUILLET-WAL (see browse_fuzz.cpp). The seeds are committed;
# run this again only to change them.
set -euo pipefail
out=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/corpus/browse_fuzz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# seed NAME SQL: a database made by one run of the shell.
seed() {
    sqlite3 "$work/$1" "PRAGMA page_size = 512; $2"
    cp "$work/$1" "$out/$1"
}

seed rowid.db "
CREATE TABLE orders(record INTEGER PRIMARY KEY, customer TEXT NOT NULL, total REAL, note BLOB);
CREATE INDEX orders_customer ON orders(customer);
INSERT INTO orders VALUES (1, 'Ann', 12.5, x'00FF41'), (2, 'Bob', NULL, NULL),
    (3, 'caf' || char(233), -0.25, 'plain text'), (4, '', 1e300, 9223372036854775807);
CREATE TABLE items(id INTEGER PRIMARY KEY AUTOINCREMENT, record, name);
INSERT INTO items(record, name) VALUES (10, 'x'), (NULL, 'y'), ('11', 'z');"

seed without_rowid.db "
CREATE TABLE pairs(k TEXT, n INTEGER, record, PRIMARY KEY (k, n)) WITHOUT ROWID;
CREATE INDEX pairs_record ON pairs(record DESC);
WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 40)
INSERT INTO pairs SELECT 'key ' || (i % 7), i, i * i FROM c;"

seed overflow.db "
CREATE TABLE pages(record, body TEXT, picture BLOB);
INSERT INTO pages VALUES (1, printf('%.3000c', 'a'), zeroblob(1500)),
    (2, 'short', CAST(printf('%.700c', 'b') AS BLOB)), (NULL, printf('%.900c', 'z') || char(8364), NULL);"

seed odd_names.db "
CREATE TABLE \"order lines\"(\"record\" INT, \"it's\" VARCHAR(10) NOT NULL DEFAULT 'x',
    \"caf$(printf '\xc3\xa9')\" DECIMAL(10,2), untyped, \"a\"\"b\" BOOLEAN CHECK (\"a\"\"b\" IN (0, 1)),
    shout AS (upper(\"it's\")));
INSERT INTO \"order lines\" VALUES (1, 'one', 2.5, x'01', 1), (2, 'two', NULL, 'txt', 0);
CREATE TABLE \"select\"(\"from\" TEXT, \"$(printf '\xe2\x82\xac')\" NUMERIC);
INSERT INTO \"select\" VALUES ('where', 3), (NULL, -1);
CREATE VIEW lines AS SELECT record, shout FROM \"order lines\";
CREATE TRIGGER noted AFTER INSERT ON \"select\" BEGIN
    INSERT INTO \"order lines\"(record, \"it's\") VALUES (new.rowid, 'trigger'); END;"

# The log keeps the rows of the second run: the shell then closes without a checkpoint.
sqlite3 "$work/wal.db" "PRAGMA page_size = 512; PRAGMA journal_mode = WAL;
CREATE TABLE logged(record, v); INSERT INTO logged VALUES (1, 'in the main file');" >/dev/null
sqlite3 -cmd ".dbconfig no_ckpt_on_close on" "$work/wal.db" \
    "INSERT INTO logged VALUES (2, 'in the log'), (3, NULL); CREATE INDEX logged_v ON logged(v);" >/dev/null
{ cat "$work/wal.db"; printf 'QUILLET-WAL'; cat "$work/wal.db-wal"; } >"$out/wal.db"

ls -l "$out"
