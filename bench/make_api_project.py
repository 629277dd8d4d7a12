#!/usr/bin/env python3
"""Writes a Go project of N entity models for timing `fwkgen code api`.

Every model has an auto-increment or a generated key, a numeric status,
timestamps, a sub-resource reference to an earlier model and the five kinds
of named operations; every fifth model is linked to the next one through an
"@Ignore" join model with a column of its own.

usage: make_api_project.py DIR [N]
"""
import os
import sys


def model(i, n):
    name = f"Item{i}"
    lines = [
        f"// {name} of the benchmark",
        f'// @Entity tableName="item{i}s"',
        f'// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"',
        f'// @QueryRow name=ByCode where="Code = ?"',
        f"// @Create name=Draft Name Code",
        f'// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"',
        f'// @Delete name=Old where="UpdatedAt < now and Status = 0"',
        f"type {name} struct {{",
        "\t// @PrimaryKey",
    ]
    if i % 3:
        lines.append("\t// @AutoIncrement")
    lines += [
        "\tID uint64 `json:\"id\"`",
        "\tName string `json:\"name\"`",
        "\t// @Name item_code",
        "\tCode string `json:\"code\"`",
        "\t// @Omit",
        "\tSecret string `json:\"-\"`",
        "\tStatus int `json:\"status\"`",
    ]
    if i > 0:
        lines += [f"\t// @Ref Item{i - 1}.ID", f"\tItem{i - 1}ID uint64 `json:\"item{i - 1}ID\"`"]
    lines += [
        "\t// @Ignore",
        "\tCache string `json:\"-\"`",
        "\tCreatedAt *time.Time `json:\"createdAt\"`",
        "\tUpdatedAt *time.Time `json:\"updatedAt\"`",
        "}",
        "",
    ]
    if i % 5 == 0 and i + 1 < n:
        a, b = name, f"Item{i + 1}"
        lines += [
            f"// {a}{b} links {a} and {b}",
            f'// @Entity tableName="{a.lower()}_{b.lower()}s"',
            "// @Ignore",
            f"type {a}{b} struct {{",
            f"\t// @Ref {a}.ID",
            f"\t{a}ID uint64 `json:\"{a.lower()}ID\"`",
            f"\t// @Ref {b}.ID",
            f"\t{b}ID uint64 `json:\"{b.lower()}ID\"`",
            "\tLevel int `json:\"level\"`",
            "\tCreatedAt *time.Time `json:\"createdAt\"`",
            "}",
            "",
        ]
    return "\n".join(lines)


def main():
    root = sys.argv[1]
    n = int(sys.argv[2]) if len(sys.argv) > 2 else 500
    for d in ("model", "repository", "contract", "proxy", "validator", "controller", "route"):
        os.makedirs(os.path.join(root, d), exist_ok=True)
    with open(os.path.join(root, "go.mod"), "w") as f:
        f.write("module example.com/bench\n\ngo 1.19\n")
    per_file = 10
    for start in range(0, n, per_file):
        with open(os.path.join(root, "model", f"items{start // per_file:03d}.go"), "w") as f:
            f.write('package model\n\nimport "time"\n\n')
            for i in range(start, min(n, start + per_file)):
                f.write(model(i, n) + "\n")


main()
