// Integer tests, accent removal, typed dates and the computer's name.
#include "test_util.h"

#include "MensagensRoteiro.h"
#include "uFuncoes.h"

#include <QHostInfo>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QTest>

void TesteUtil::extraiNumero_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("numero");
    // Each row expects the digits to be read as one integer with the dot dropped, so "2.5" gives
    // 25 and "3.0" gives 30 rather than a decimal value.
    QTest::newRow("versão 2.5") << "2.5" << 25;
    QTest::newRow("versão 3.0") << "3.0" << 30;
    // Letters and the hyphen around the version are ignored as well, so "WI-V2.5" also yields 25.
    QTest::newRow("letras no meio") << "WI-V2.5" << 25;
    QTest::newRow("zeros à esquerda") << "007" << 7;
    // 2147483647 is the largest 32-bit signed int, the top of the accepted range; the refusal rows
    // check that one more is rejected.
    QTest::newRow("limite 32 bits") << "2147483647" << 2147483647;
}

void TesteUtil::extraiNumero()
{
    QFETCH(QString, texto);
    QFETCH(int, numero);
    QCOMPARE(ExtraiNumero(texto), numero);
}

void TesteUtil::extraiNumeroRecusa_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("mensagem");
    // The quoted part of the expected message is not always the input: for "" and "abc" it is
    // empty, while "1,2" and "2147483648" are quoted as given.
    QTest::newRow("vazio") << "" << "'' não é um valor inteiro válido";
    QTest::newRow("sem dígitos") << "abc" << "'' não é um valor inteiro válido";
    QTest::newRow("vírgula") << "1,2" << "'1,2' não é um valor inteiro válido";
    QTest::newRow("além de 32 bits") << "2147483648" << "'2147483648' não é um valor inteiro válido";
}

void TesteUtil::extraiNumeroRecusa()
{
    QFETCH(QString, texto);
    QFETCH(QString, mensagem);
    try {
        ExtraiNumero(texto);
        // Reached only when ExtraiNumero returns normally; an exception of a type other than
        // ErroConversao is not caught here and fails the test on its own.
        QFAIL("a conversão deveria falhar");
    } catch (const ErroConversao &e) {
        QCOMPARE(e.texto(), mensagem);
    }
}

void TesteUtil::validaInteiro_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("valido");
    QTest::newRow("código") << "123" << true;
    // Leading blanks and a single sign are accepted, but a trailing blank (row "branco à direita")
    // is not.
    QTest::newRow("brancos à esquerda e sinal") << "  -45" << true;
    QTest::newRow("sinal +") << "+7" << true;
    QTest::newRow("zeros à esquerda") << "00012" << true;
    QTest::newRow("máximo") << "2147483647" << true;
    // The minimum and maximum rows mark the exact 32-bit edges; the rows just past them must fail.
    QTest::newRow("mínimo") << "-2147483648" << true;
    QTest::newRow("acima do máximo") << "2147483648" << false;
    QTest::newRow("abaixo do mínimo") << "-2147483649" << false;
    QTest::newRow("muito longo") << "99999999999999999999" << false;
    QTest::newRow("vazio") << "" << false;
    QTest::newRow("só brancos") << "   " << false;
    QTest::newRow("só sinal") << "-" << false;
    QTest::newRow("branco à direita") << "12 " << false;
    QTest::newRow("nome") << "JOSE" << false;
    QTest::newRow("dígito e letra") << "1A" << false;
    QTest::newRow("decimal") << "12.5" << false;
    QTest::newRow("hexadecimal") << "$1F" << false;
    QTest::newRow("sinal duplo") << "--1" << false;
}

void TesteUtil::validaInteiro()
{
    QFETCH(QString, texto);
    QFETCH(bool, valido);
    // NumeroValido is preset to the opposite of the expected result, so the comparison passes only
    // if ValidaInteiro actually writes the flag rather than leaving it as it was.
    NumeroValido = !valido;
    ValidaInteiro(texto);
    QCOMPARE(NumeroValido, valido);
}

void TesteUtil::removeAcentos_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");
    QTest::addColumn<bool>("tinhaAcento");
    QTest::newRow("São João") << "São João" << "Sao Joao" << true;
    QTest::newRow("maiúsculas") << "AÇÃO É ÚNICA" << "ACAO E UNICA" << true;
    // The ordinal marks ª and º become '-', not a letter.
    QTest::newRow("ordinais") << "1ª e 2º" << "1- e 2-" << true;
    QTest::newRow("tabela inteira")
        << "áàâäãéèêëíìîïóòôöõúùûüçÁÀÂÄÃÉÈÊËÍÌÎÏÓÒÔÖÕÚÙÛÜÇªº"
        << "aaaaaeeeeiiiiooooouuuucAAAAAEEEEIIIIOOOOOUUUUC--" << true;
    QTest::newRow("sem acento") << "SERVIDOR-01" << "SERVIDOR-01" << false;
    // Characters outside the replacement table, such as ñ, pass through unchanged and do not set
    // the flag.
    QTest::newRow("fora da tabela") << "ñ ý ÿ" << "ñ ý ÿ" << false;
    QTest::newRow("vazio") << "" << "" << false;
}

void TesteUtil::removeAcentos()
{
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    QFETCH(bool, tinhaAcento);
    // TinhaAcento is preset to the opposite of the expected value, as NumeroValido is above, so a
    // function that never touches the flag fails.
    TinhaAcento = !tinhaAcento;
    const QString resultado = RemoveAcentos(texto);
    QCOMPARE(resultado, esperado);
    // Every replacement swaps one character for one, so the length must stay the same; for example
    // "São João" has 8 characters before and after.
    QCOMPARE(resultado.size(), texto.size());
    QCOMPARE(TinhaAcento, tinhaAcento);
}

void TesteUtil::validaData_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("aceita");
    QTest::addColumn<QDate>("data"); // invalid: the field ends null
    // A mask left untouched counts as an accepted empty entry: ValidaData returns true, the field
    // becomes null and no message is shown.
    QTest::newRow("máscara intocada, ano de 4") << "  /  /    " << true << QDate();
    QTest::newRow("máscara intocada, ano de 2") << "  /  /  " << true << QDate();
    QTest::newRow("data comum") << "15/03/2026" << true << QDate(2026, 3, 15);
    QTest::newRow("29 de fevereiro bissexto") << "29/02/2024" << true << QDate(2024, 2, 29);
    QTest::newRow("dia e mês de um dígito") << "1 /2 /2020" << true << QDate(2020, 2, 1);
    // Two-digit years 00 to 49 fall in the 2000s and 50 to 99 in the 1900s: 49 gives 2049, while
    // 50 gives 1950.
    QTest::newRow("ano de 2 dígitos, 49") << "01/01/49" << true << QDate(2049, 1, 1);
    QTest::newRow("ano de 2 dígitos, 50") << "31/12/50" << true << QDate(1950, 12, 31);
    // A two-digit year followed by blanks in the four-digit mask is read like "10/10/20".
    QTest::newRow("ano de 2 na máscara de 4") << "10/10/20  " << true << QDate(2020, 10, 10);
    QTest::newRow("31 de fevereiro") << "31/02/2020" << false << QDate();
    QTest::newRow("29 de fevereiro comum") << "29/02/2023" << false << QDate();
    QTest::newRow("mês 13") << "15/13/2020" << false << QDate();
    QTest::newRow("dia 0") << "00/01/2020" << false << QDate();
    QTest::newRow("ano 0") << "01/01/0000" << false << QDate();
    QTest::newRow("mês em branco") << "12/  /2020" << false << QDate();
    // A blank year next to a filled day and month is rejected, unlike a fully blank mask.
    QTest::newRow("só o ano em branco") << "12/05/    " << false << QDate();
    QTest::newRow("ano incompleto") << "12/05/202 " << false << QDate();
    QTest::newRow("letras") << "ab/cd/efgh" << false << QDate();
    QTest::newRow("texto vazio") << "" << false << QDate();
    QTest::newRow("formato ISO") << "2020-05-12" << false << QDate();
}

void TesteUtil::validaData()
{
    QFETCH(QString, texto);
    QFETCH(bool, aceita);
    QFETCH(QDate, data);
    MensagensRoteiro mensagens;
    // Every rejected row must show exactly one message; accepted rows queue none, so any message
    // they show breaks verificaFim below.
    if (!aceita) mensagens.espera(QStringLiteral("Não é uma data válida!"));

    // Presetting a valid date makes the checks below prove that ValidaData overwrites the field,
    // with the new date or with null.
    QVariant campo = QDate(1999, 9, 9); // whatever the field held before
    QCOMPARE(ValidaData(campo, texto), aceita);
    if (data.isValid()) {
        QCOMPARE(campo.metaType(), QMetaType::fromType<QDate>());
        QCOMPARE(campo.toDate(), data);
    } else {
        QVERIFY(campo.isNull());
    }

    QString porque;
    // verificaFim must return true; when it fails, porque carries the reason into the failure
    // text.
    QVERIFY2(mensagens.verificaFim(&porque), qPrintable(porque));
    if (!aceita) {
        QCOMPARE(mensagens.registradas.size(), 1);
        const Mensagem &m = mensagens.registradas.first();
        QCOMPARE(m.texto, QStringLiteral("Não é uma data válida!"));
        QCOMPARE(m.titulo, QStringLiteral("Informação!"));
        QCOMPARE(m.icone, Icone::Informacao);
    }
}

void TesteUtil::nomeEnderecoComputador()
{
    // endereco starts non-empty so the test can tell that NomeEnderecoComputador sets it; after
    // the call it must be either empty or in IPv4 form.
    QString nome, endereco = QStringLiteral("antigo"), erro;
    QVERIFY(NomeEnderecoComputador(nome, endereco, erro));
    QCOMPARE(nome, QHostInfo::localHostName());
    if (!endereco.isEmpty()) {
        // The pattern checks only the dotted shape of 1 to 3 digits per group, not that each group
        // is at most 255.
        static const QRegularExpression ipv4(QStringLiteral("^\\d{1,3}(\\.\\d{1,3}){3}$"));
        QVERIFY2(ipv4.match(endereco).hasMatch(), qPrintable(endereco));
    }
    QVERIFY(erro.isEmpty());

    // A name the hosts file maps to a loopback address (Debian's "127.0.1.1 {name}") gives the
    // address the other computers of the network reach this one by.
    QStringList daRede;
    for (const QNetworkInterface &i : QNetworkInterface::allInterfaces()) {
        const auto f = i.flags();
        // Only interfaces that are up, running and not loopback count, and only their IPv4
        // addresses that are not loopback are kept.
        if (!f.testFlag(QNetworkInterface::IsUp) || !f.testFlag(QNetworkInterface::IsRunning)
            || f.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &e : i.addressEntries())
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol && !e.ip().isLoopback()) daRede << e.ip().toString();
    }
    // On a machine with only a loopback interface there is nothing to compare against, so the test
    // is skipped rather than failed.
    if (daRede.isEmpty()) QSKIP("no network interface besides the loopback one");
    // An empty endereco passes the earlier check but fails here whenever some network address
    // exists; the failure text lists the returned address and every candidate.
    QVERIFY2(daRede.contains(endereco), qPrintable(endereco + QStringLiteral(" / ") + daRede.join(QLatin1Char(' '))));
}
