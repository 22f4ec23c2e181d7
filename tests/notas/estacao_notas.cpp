// A station of the program for the tests of its end: the main window with the note window
// ("nota") or the simplified-note window ("lite") open on the installation of the working folder,
// a note of three installments of 100,00 for MARIA DA SILVA typed by keys and sent to the review;
// then "revisao" changes installment 2 to 150,00 in the review, "voltar" sends the review back.
// It prints PRONTO and runs as the program runs until a signal or a kill ends it.

#include "AbridorJanelas.h"
#include "AplicacaoProntanota.h"
#include "Dados.h"
#include "DataEdit.h"
#include "Digitacao.h"
#include "LayoutIni.h"
#include "MensagensRoteiro.h"
#include "MoedaEdit.h"
#include "RelogioFixo.h"
#include "SeletorPessoa.h"
#include "TerminoPorSinal.h"
#include "TfNotaPromissoria.h"
#include "TfNotaPromissoriaLite.h"
#include "TfPrincipal.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

void entra(QWidget *w, const QString &texto)
{
    w->setFocus();
    if (auto *e = qobject_cast<QLineEdit *>(w)) e->clear();
    digita(w, texto);
}

void digitaNota(TfNotaPromissoria &j)
{
    QTest::keyClick(&j, Qt::Key_F2);
    entra(j.EditValor, QStringLiteral("100,00"));
    entra(j.EditTotalParcelas, QStringLiteral("3"));
    entra(j.EditIntervalo, QStringLiteral("30"));
    j.EditVencimento->setFocus();
    j.EditVencimento->setData(QDate(2027, 1, 31));
    entra(j.Emitente->Edit, QStringLiteral("MARIA DA SILVA"));
    j.EditEmissao->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClick(&j, Qt::Key_F6);
}

void digitaNotaLite(TfNotaPromissoriaLite &j)
{
    QTest::keyClick(&j, Qt::Key_F2);
    entra(j.EditValor, QStringLiteral("100,00"));
    entra(j.EditTotalParcelas, QStringLiteral("3"));
    entra(j.EditIntervalo, QStringLiteral("30"));
    j.EditVencimento->setFocus();
    j.EditVencimento->setData(QDate(2027, 1, 31));
    entra(j.EditCredor, QStringLiteral("LOJA CENTRAL"));
    entra(j.EditCidade, QStringLiteral("SAO PAULO"));
    entra(j.EditEmitente, QStringLiteral("MARIA DA SILVA"));
    entra(j.EditPraca, QStringLiteral("SAO PAULO"));
    j.EditEmissao->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClick(&j, Qt::Key_F6);
}

} // namespace

int main(int argc, char **argv)
{
    AplicacaoProntanota app(argc, argv);
    const QStringList args = app.arguments();
    const bool lite = args.value(1) == QLatin1String("lite");
    const bool voltar = args.value(2) == QLatin1String("voltar");

    LayoutIni::definePasta(QDir::currentPath());
    RelogioFixo relogio(QDate(2027, 1, 10));
    MensagensRoteiro mensagens; // no dialog is expected on the way
    AbridorJanelas::registra(TipoJanela::NotaPromissoria, [](QWidget *pai) { return new TfNotaPromissoria(pai); });
    AbridorJanelas::registra(TipoJanela::NotaPromissoriaLite, [](QWidget *pai) { return new TfNotaPromissoriaLite(pai); });

    auto principal = std::make_unique<TfPrincipal>();
    auto modulo = std::make_unique<Dados>();
    const auto fim = qScopeGuard([&] { principal.reset(); });
    modulo->carregaRegistro();
    modulo->conecta();
    modulo->NomeUsuarioLogado = QStringLiteral("MASTER");
    modulo->CodUsuarioLogado = Dados::CodigoMaster;
    modulo->CodEmpresaLogada = 1;
    // As the program's main connects it, after the database put its own handlers in place.
    QObject::connect(&TerminoPorSinal::instancia(), &TerminoPorSinal::pedido, principal.get(), &TfPrincipal::EncerraPeloSistema);
    TerminoPorSinal::ativa();

    QWidget *w = principal->abre(lite ? TipoJanela::NotaPromissoriaLite : TipoJanela::NotaPromissoria);
    if (!w || !QTest::qWaitForWindowActive(w)) return 2;
    QTableWidget *grade = nullptr;
    QPushButton *botaoVoltar = nullptr;
    if (lite) {
        auto *j = static_cast<TfNotaPromissoriaLite *>(w);
        digitaNotaLite(*j);
        grade = j->GridParcelas;
        botaoVoltar = j->ButVoltarParcelas;
    } else {
        auto *j = static_cast<TfNotaPromissoria *>(w);
        digitaNota(*j);
        grade = j->GridParcelas;
        botaoVoltar = j->ButVoltarParcelas;
    }
    if (grade->rowCount() != 3) return 3;
    if (voltar) QTest::mouseClick(botaoVoltar, Qt::LeftButton);
    else grade->item(1, 1)->setText(QStringLiteral("150,00"));
    if (!mensagens.verificaFim()) return 4;

    std::printf("PRONTO\n");
    std::fflush(stdout);
    return app.exec();
}
