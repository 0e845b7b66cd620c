#!/usr/bin/perl
# Every Slovak text of the client goes through Qt's translation system: a string literal with a
# Slovak letter (á, ä, č, ď, é, í, ĺ, ľ, ň, ó, ô, ŕ, š, ť, ú, ý, ž) must be an argument of tr(),
# translate() or QT_TRANSLATE_NOOP() / QT_TR_NOOP(), or be named in the allowed list (data, wire
# messages, file keys, symbols: "file<TAB>literal" a line, "#" comments).
#   tests/preklady/kontrola_literalov.pl SRC [ALLOWED]
# Comments are skipped; a literal counts as translated when the call right around it is one of
# those, so "tr(\"a\").arg(\"á\")" still fails for its second literal.
use strict;
use warnings;
use utf8;
use open qw(:std :encoding(UTF-8));
use File::Find;
use File::Basename qw(dirname);

my $src = shift or die "usage: kontrola_literalov.pl SRC [ALLOWED]\n";
my $povolene_subor = shift // dirname($0) . "/povolene.txt";
my %povolene;
my %pouzite;
open(my $p, '<', $povolene_subor) or die "FAIL: no allowed list $povolene_subor\n";
while (<$p>) {
  chomp;
  next if /^\s*(#|$)/;
  my ($subor, $text) = split /\t/, $_, 2;
  die "FAIL: $povolene_subor: not \"file<TAB>literal\": $_\n" unless defined $text;
  $povolene{"$subor\t$text"} = 1;
}
close $p;

my $slovenske = qr/[áäčďéíĺľňóôŕšťúýžÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ]/;
my %prekladove = map { $_ => 1 } qw(tr translate QT_TRANSLATE_NOOP QT_TR_NOOP QT_TRANSLATE_NOOP3);
my @chyby;

my @subory;
find(sub { push @subory, $File::Find::name if -f && /\.(cpp|h)$/ }, $src);
for my $cesta (sort @subory) {
  (my $rel = $cesta) =~ s{^\Q$src\E/?}{};
  open(my $f, '<', $cesta) or die "FAIL: cannot read $cesta\n";
  local $/;
  my $t = <$f>;
  close $f;
  my @zasobnik;        # the identifier before each open parenthesis
  my $posledne = '';   # the last identifier seen
  my $riadok = 1;
  my $n = length $t;
  for (my $i = 0; $i < $n; $i++) {
    my $c = substr($t, $i, 1);
    if ($c eq "\n") { $riadok++; next; }
    if ($c eq '/' && substr($t, $i + 1, 1) eq '/') {
      my $k = index($t, "\n", $i);
      $i = ($k < 0 ? $n : $k) - 1;
      next;
    }
    if ($c eq '/' && substr($t, $i + 1, 1) eq '*') {
      my $k = index($t, "*/", $i + 2);
      my $kus = substr($t, $i, ($k < 0 ? $n : $k + 2) - $i);
      $riadok += ($kus =~ tr/\n//);
      $i = ($k < 0 ? $n : $k + 2) - 1;
      next;
    }
    if ($c eq "'") {
      # A character literal: skip it whole.
      my $j = $i + 1;
      $j += substr($t, $j, 1) eq '\\' ? 2 : 1 while $j < $n && substr($t, $j, 1) ne "'";
      $i = $j;
      next;
    }
    if ($c eq 'R' && substr($t, $i, 3) eq 'R"(') {
      my $k = index($t, ')"', $i + 3);
      $i = ($k < 0 ? $n : $k + 1);
      next;
    }
    if ($c eq '"') {
      my $j = $i + 1;
      my $text = '';
      while ($j < $n && substr($t, $j, 1) ne '"') {
        if (substr($t, $j, 1) eq '\\') { $text .= substr($t, $j, 2); $j += 2; next; }
        $text .= substr($t, $j, 1);
        $j++;
      }
      $i = $j;
      my $okolo = @zasobnik ? $zasobnik[-1] : '';
      if ($text =~ $slovenske && !$prekladove{$okolo}) {
        if ($povolene{"$rel\t$text"}) {
          $pouzite{"$rel\t$text"} = 1;
        } else {
          push @chyby, "$rel:$riadok: \"$text\"";
        }
      }
      next;
    }
    if ($c =~ /[A-Za-z_]/) {
      my $j = $i;
      $j++ while $j < $n && substr($t, $j, 1) =~ /[A-Za-z0-9_]/;
      $posledne = substr($t, $i, $j - $i);
      $i = $j - 1;
      next;
    }
    if ($c eq '(') { push @zasobnik, $posledne; $posledne = ''; next; }
    if ($c eq ')') { pop @zasobnik; $posledne = ''; next; }
    # A preprocessor line's parentheses and the like are balanced; anything else resets the
    # identifier, so "x = (\"á\")" is not taken for a call of x.
    $posledne = '' unless $c =~ /\s/;
  }
}

my @nepouzite = grep { !$pouzite{$_} } sort keys %povolene;
print "FAIL: Slovak text outside the translation system: $_\n" for @chyby;
print "FAIL: allowed literal no longer in the sources (remove it from the list): $_\n" for @nepouzite;
exit(@chyby || @nepouzite ? 1 : 0);
